/*
 * Turns a sound's enumerator into its name and that name into a catalogue key, so callers need
 * only the enum value.
 */
#include "game/platform/audio/AudioDefs.h"

namespace varnholt {

std::string_view EnumName(eAudioSoundtrackName value) {
    switch (value) {
        case eAudioSoundtrackName::WorldSoundtrack: return "WorldSoundtrack";
        default: return "None";
    }
}

std::string_view EnumName(eAudioAmbienceName value) {
    switch (value) {
        case eAudioAmbienceName::SeaAmbiance: return "SeaAmbiance";
        default: return "None";
    }
}

std::string_view EnumName(eAudioSfxName value) {
    // Indexed by the enumerator's number, so the order must match eAudioSfxName; a new sound needs
    // its entry here and a higher kAudioSfxNameCount.
    static constexpr std::string_view names[kAudioSfxNameCount] = {
        "None",
        "GenericButtonSfx",
        "SkipDialogueSfx",
        "CannonTriggerSfx",
        "TargetHitSfx",
        "WaterHitSfx",
        "VessleBumpSfx",
        "CollectGoldSfx",
        "RewardSfx",
        "SpecialBoostSfx",
        "SpecialAreaOfEffectShockSfx",
        "ReloadSfx",
        "InsufficientEnergySfx",
        "SpecialFullyChargedSfx",
        "RewardFanfareSfx",
        "IndividualRewardSfx",
    };
    int i = static_cast<int>(value);
    return i >= 0 && i < kAudioSfxNameCount ? names[i] : names[0];
}

std::string AudioDefs::GetAssetKey(std::string_view name) {
    std::string key(kAudioAssetKeyFormat);
    // Swaps the three characters of the placeholder for the name: ReloadSfx gives
    // "ReloadSfxAudio", and None still gives "NoneAudio".
    key.replace(key.find("{0}"), 3, name);
    return key;
}

}  // namespace varnholt
