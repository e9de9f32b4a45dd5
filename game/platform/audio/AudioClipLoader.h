// Where the game's sounds come from: the one function every audio load goes through, so the
// loading policy lives in one place. Addresses are catalogue keys such as "CollectGoldSfxAudio":
// loaded through the running catalogue, or, when there is none (tools, tests), from the content
// folder's audio/ directory (.wav, else .ogg). Blocking; decoded clips are shared.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace varnholt {

// A reference to a sound asset, as authored content holds it.
struct AudioClipReference {
    std::string address;
    bool RuntimeKeyIsValid() const { return !address.empty(); }
};

using AudioClipLoadFunction =
    std::function<std::shared_ptr<const engine::AudioClip>(const std::string& address)>;

// nullptr (logged on the "Audio" channel) when the address is not a plain name or no sound
// is found under it.
std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string& address);
// Replaces the loader (the catalogue, or a test's); an empty function restores the default.
void SetAudioClipLoadFunction(AudioClipLoadFunction load);

}  // namespace varnholt
