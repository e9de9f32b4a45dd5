/*
 * Registers the audio, texture and model asset kinds with the engine in one call.
 */
#include "game/app/AssetKinds.h"

#include "engine/audio/audio_asset.h"
#include "engine/render/render_assets.h"

namespace varnholt {

void RegisterAssetKinds() {
    engine::RegisterAudioAssetKind();
    engine::RegisterTextureAssetKind();
    engine::RegisterModelAssetKind();
}

}  // namespace varnholt
