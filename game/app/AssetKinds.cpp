#include "game/app/AssetKinds.h"

#include "engine/audio/audio_asset.h"
#include "engine/render/texture_asset.h"

namespace varnholt {

void RegisterAssetKinds() {
    engine::RegisterAudioAssetKind();
    engine::RegisterTextureAssetKind();
}

}  // namespace varnholt
