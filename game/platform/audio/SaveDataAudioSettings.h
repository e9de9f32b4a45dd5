// The audio service's volume settings, read from and written to the player's settings record.
// The record is looked up on every call: loading replaces it.
#pragma once

#include "game/platform/audio/IAudioSettings.h"

namespace varnholt {

class SaveDataController;
class SettingsSaveData;

class SaveDataAudioSettings : public IAudioSettings {
public:
    explicit SaveDataAudioSettings(const SaveDataController& saveData) : _saveData(saveData) {}

    // Before the settings record is loaded, the record's defaults (both volumes 1) apply.
    float soundtrackVolume() const override;
    float sfxVolume() const override;
    void SetSoundtrackMuted(bool muted) override;
    void SetSfxMuted(bool muted) override;
    void MarkForSave() override;

private:
    SettingsSaveData* record() const;
    const SaveDataController& _saveData;
};

}  // namespace varnholt
