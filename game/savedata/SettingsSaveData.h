// "Settings.dat": the two volumes.
#pragma once

#include <memory>
#include <string>

#include "game/savedata/SaveDataFile.h"

namespace varnholt {

class SettingsSaveData : public SaveDataFile<SettingsSaveData> {
public:
    static inline const std::string kFileName = "Settings.dat";

    SettingsSaveData() { SetDefaults(); }

    float soundtrackVolume = 1;
    float sfxVolume = 1;

    bool IsSoundtrackMuted() const { return soundtrackVolume == 0; }
    bool IsSfxMuted() const { return sfxVolume == 0; }
    // Volume 0 when muting, 1 otherwise; the caller marks the record.
    void SetSoundtrackMuted(bool value) { soundtrackVolume = value ? 0.0f : 1.0f; }
    void SetSfxMuted(bool value) { sfxVolume = value ? 0.0f : 1.0f; }

    std::string className() const override { return "SettingsSaveData"; }
    void SetDefaults() override;
    void SerializeValues(SerializationWriter& writer) const override;
    void DeserializeValues(SerializationReader& reader) override;

private:
    // The stored members, each key once, for both directions.
    template <class Self, class Io>
    static void Members(Self& self, Io io);
};

}  // namespace varnholt
