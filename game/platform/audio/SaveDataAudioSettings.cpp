/*
 * Forwards volume reads, mute changes and save requests to the current settings record. While
 * there is none, reads answer 1 and writes are dropped, so a mute chosen that early is not kept.
 */
#include "game/platform/audio/SaveDataAudioSettings.h"

#include "game/savedata/SaveDataController.h"

namespace varnholt {

SettingsSaveData* SaveDataAudioSettings::record() const { return _saveData.settings(); }

float SaveDataAudioSettings::soundtrackVolume() const {
    return record() ? record()->soundtrackVolume : 1.0f;
}

float SaveDataAudioSettings::sfxVolume() const { return record() ? record()->sfxVolume : 1.0f; }

void SaveDataAudioSettings::SetSoundtrackMuted(bool muted) {
    if (record()) record()->SetSoundtrackMuted(muted);
}

void SaveDataAudioSettings::SetSfxMuted(bool muted) {
    if (record()) record()->SetSfxMuted(muted);
}

void SaveDataAudioSettings::MarkForSave() {
    if (record()) record()->MarkForSave();
}

}  // namespace varnholt
