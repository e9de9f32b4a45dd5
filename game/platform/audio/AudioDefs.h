// Audio constants, the enumerations that name sounds, and the catalogue key of a named sound.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/assets/enum_name.h"

namespace varnholt {

enum class eAudioSoundtrackName { None = 0, WorldSoundtrack = 1 };
enum class eAudioAmbienceName { None = 0, SeaAmbiance = 1 };
enum class eAudioSnapshotType { Default = 0 };
enum class eAudioSfxPlayMode { PlayOnce = 0, Overlap = 1, SkipToStart = 2 };
inline std::span<const engine::EnumName<eAudioSfxPlayMode>> EnumNames(eAudioSfxPlayMode) {
    static constexpr engine::EnumName<eAudioSfxPlayMode> names[] = {
        {"PlayOnce", eAudioSfxPlayMode::PlayOnce},
        {"Overlap", eAudioSfxPlayMode::Overlap},
        {"SkipToStart", eAudioSfxPlayMode::SkipToStart}};
    return names;
}
enum class eAudioSfxName {
    None = 0,
    GenericButtonSfx = 1,
    SkipDialogueSfx = 2,
    CannonTriggerSfx = 3,
    TargetHitSfx = 4,
    WaterHitSfx = 5,
    VessleBumpSfx = 6,
    CollectGoldSfx = 7,
    RewardSfx = 8,
    SpecialBoostSfx = 9,
    SpecialAreaOfEffectShockSfx = 10,
    ReloadSfx = 11,
    InsufficientEnergySfx = 12,
    SpecialFullyChargedSfx = 13,
    RewardFanfareSfx = 14,
    IndividualRewardSfx = 15,
};
inline constexpr int kAudioSfxNameCount = 16;

// The value's name ("None" for unknown values).
std::string_view EnumName(eAudioSoundtrackName value);
std::string_view EnumName(eAudioAmbienceName value);
std::string_view EnumName(eAudioSfxName value);

class AudioDefs {
public:
    // Soundtrack channel volume while a battle is in front, and while it is cached behind
    // another screen.
    static constexpr float SoundtrackVolume = 0.5f;
    static constexpr float SoundtrackVolumeBackground = 0.2f;
    // Seconds of every soundtrack and ambience fade.
    static constexpr float SoundtrackFadeDuration = 1.0f;
    static constexpr float SeaAmbianceVolume = 0.1f;

    // "{0}Audio" applied to a sound's name: its address in the catalogue.
    static constexpr std::string_view kAudioAssetKeyFormat = "{0}Audio";
    static std::string GetAssetKey(std::string_view name);
    template <class E>
    static std::string GetAssetKey(E value) {
        return GetAssetKey(EnumName(value));
    }
};

}  // namespace varnholt
