/*
 * Teaches the asset catalogue to load "sound" assets: the registered loader reads the source's
 * bytes, decodes them by file suffix and wraps the clip in an AudioClipAsset.
 */
#include "engine/audio/audio_asset.h"

#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

void RegisterAudioAssetKind() {
    RegisterAssetKind(
        "sound", [](const AssetSource& source, std::string& error) -> std::unique_ptr<Asset> {
            std::vector<uint8_t> bytes;
            if (!source.Read(bytes, error)) return nullptr;
            // The length test keeps size() - 4 from wrapping on short paths. Any other suffix goes
            // to the WAV decoder.
            bool ogg = source.path.size() >= 4 &&
                       source.path.compare(source.path.size() - 4, 4, ".ogg") == 0;
            auto asset = std::make_unique<AudioClipAsset>();
            asset->clip = ogg ? AudioClip::DecodeOgg(source.entry.address, bytes, error)
                              : AudioClip::DecodeWav(source.entry.address, bytes, error);
            if (!asset->clip) {
                error = source.path + ": " + error;
                return nullptr;
            }
            return asset;
        });
    RegisterAssetExtension(".wav", "sound");
    RegisterAssetExtension(".ogg", "sound");
}

}  // namespace engine
