/*
 * Saves and loads the two volumes through one Members template, run with a writer or a reader, so
 * both directions use the same keys; the base class's members go first each way.
 */
#include "game/savedata/SettingsSaveData.h"

#include "game/savedata/SaveMembers.h"

namespace varnholt {

namespace {
const std::string kSoundtrackVolumeKey = "SoundtrackVolumeKey";
const std::string kSfxVolumeKey = "SfxVolumeKey";
}  // namespace

// Also run by the constructor, so a new record starts unmuted.
void SettingsSaveData::SetDefaults() {
    SaveData::SetDefaults();
    soundtrackVolume = 1;
    sfxVolume = 1;
}

template <class Self, class Io>
void SettingsSaveData::Members(Self& self, Io io) {
    io(kSoundtrackVolumeKey, self.soundtrackVolume);
    io(kSfxVolumeKey, self.sfxVolume);
}

void SettingsSaveData::SerializeValues(SerializationWriter& writer) const {
    SaveData::SerializeValues(writer);
    Members(*this, MemberWriter(writer));
}

void SettingsSaveData::DeserializeValues(SerializationReader& reader) {
    SaveData::DeserializeValues(reader);
    Members(*this, MemberReader(reader));
}

}  // namespace varnholt
