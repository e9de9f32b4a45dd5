/*
 * Follows a muted effects volume from the audio settings through the settings record to the file
 * and back. The audio settings object is made before the record is loaded and must pick the record
 * up once it appears.
 */
#include "engine/core/world.h"
#include "game/platform/audio/SaveDataAudioSettings.h"
#include "game/savedata/SaveDataController.h"
#include "save_fixture.h"

using namespace varnholt;

namespace {
class AudioSettings : public savetest::SaveTest {};

TEST_F(AudioSettings, VolumesComeFromTheSettingsRecordAndMutingIsSaved) {
    engine::World world;
    auto* saveData = world.CreateGameObject("App")->AddComponent<SaveDataController>();
    SaveDataAudioSettings settings(*saveData);
    EXPECT_EQ(settings.soundtrackVolume(), 1.0f) << "defaults before the record loads";
    settings.SetSfxMuted(true);  // nothing to write to yet: ignored

    saveData->LoadAppData();
    settings.SetSfxMuted(true);
    settings.MarkForSave();
    EXPECT_EQ(settings.sfxVolume(), 0.0f);
    EXPECT_EQ(saveData->settings()->sfxVolume, 0.0f);
    world.Step(0.0f);  // written at the end of the frame

    std::unique_ptr<SettingsSaveData> reloaded;
    SettingsSaveData::Load(reloaded);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->sfxVolume, 0.0f);
    // Muting the effects must leave the soundtrack's volume alone.
    EXPECT_EQ(reloaded->soundtrackVolume, 1.0f);
}
}  // namespace
