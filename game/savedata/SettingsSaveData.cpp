#include "game/savedata/SettingsSaveData.h"

namespace varnholt {

namespace {
const std::string kSoundtrackVolumeKey = "SoundtrackVolumeKey";
const std::string kSfxVolumeKey = "SfxVolumeKey";
}  // namespace

void SettingsSaveData::SetDefaults() {
    SaveData::SetDefaults();
    soundtrackVolume = 1;
    sfxVolume = 1;
}

void SettingsSaveData::SerializeValues(SerializationWriter& writer) const {
    SaveData::SerializeValues(writer);
    writer.AddSingle(kSoundtrackVolumeKey, soundtrackVolume);
    writer.AddSingle(kSfxVolumeKey, sfxVolume);
}

void SettingsSaveData::DeserializeValues(SerializationReader& reader) {
    SaveData::DeserializeValues(reader);
    for (size_t i = 0; i < reader.memberCount(); ++i) {
        const std::string& key = reader.memberName(i);
        if (key == kSoundtrackVolumeKey)
            soundtrackVolume = reader.SingleAt(i);
        else if (key == kSfxVolumeKey)
            sfxVolume = reader.SingleAt(i);
    }
}

}  // namespace varnholt
