#include "engine/audio/audio_asset.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

void RegisterAudioAssetKind() {
    RegisterAssetKind(
        "sound", [](const AssetSource& source, std::string& error) -> std::unique_ptr<Asset> {
            std::ifstream file(source.path, std::ios::binary);
            if (!file) {
                error = source.path + ": cannot be read";
                return nullptr;
            }
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                       std::istreambuf_iterator<char>());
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
