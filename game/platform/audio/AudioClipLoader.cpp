#include "game/platform/audio/AudioClipLoader.h"

#include <cctype>
#include <filesystem>

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/system/content_root.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"

namespace varnholt {

namespace {

AudioClipLoadFunction& Override() {
    static AudioClipLoadFunction load;
    return load;
}

// A key is a plain name: never a path that could leave the audio folder.
bool IsPlainName(const std::string& address) {
    if (address.empty() || address.size() > 200) return false;
    for (char c : address)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

std::shared_ptr<const engine::AudioClip> LoadFromContentFolder(const std::string& address) {
    if (!IsPlainName(address)) {
        DebugEx::LogError(DebugLoggerChannels::kAudio, "Invalid audio address \"" + address + "\"");
        return nullptr;
    }
    std::filesystem::path dir = engine::ContentRoot::Path("audio");
    // No content folder yet: nothing to find, and never a lookup in the working directory.
    if (!dir.empty())
        for (const char* extension : {".wav", ".ogg"}) {
            std::filesystem::path path = dir / (address + extension);
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec))
                return engine::AudioClip::LoadFile(path.string());
        }
    DebugEx::LogError(DebugLoggerChannels::kAudio, "No audio asset \"" + address + "\"");
    return nullptr;
}

// Sounds stay loaded in the catalogue once asked for: they are few, and the soundtrack would
// otherwise be decoded again at every change of music.
std::shared_ptr<const engine::AudioClip> LoadFromCatalogue(engine::AssetCatalogue& catalogue,
                                                           const std::string& address) {
    auto* asset = catalogue.Load<engine::AudioClipAsset>(address);
    if (!asset) {
        DebugEx::LogError(DebugLoggerChannels::kAudio, "No audio asset \"" + address + "\"");
        return nullptr;
    }
    return asset->clip;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& address) {
    if (Override()) return Override()(address);
    if (auto* catalogue = engine::AssetCatalogue::current())
        return LoadFromCatalogue(*catalogue, address);
    return LoadFromContentFolder(address);
}

void SetAudioClipLoadFunction(AudioClipLoadFunction load) { Override() = std::move(load); }

}  // namespace varnholt
