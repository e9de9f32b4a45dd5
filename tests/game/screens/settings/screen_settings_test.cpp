// The settings screen over the current screen, pressed through injected touches in the real frame
// loop.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_mixer.h"
#include "engine/system/url_opener.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/platform/audio/AudioController.h"
#include "game/savedata/SaveDataController.h"
#include "game/savedata/SettingsSaveData.h"
#include "game/screens/settings/ScreenSettings.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

// Presses the buttons of the settings screen and checks that each press reaches the systems behind
// it: the audio mixer, the settings record on disk, the URL opener and the analytics outbox. Each
// test opens the screen through Open, presses with the inherited Press, and then reads the
// affected system directly as well as the button's own look. Volumes are checked twice, as
// decibels in the mixer and as a 0 to 1 value in the record.
class ScreenSettingsTest : public testing::MetaScreenFixture {
protected:
    ScreenSettings* Open() {
        // The cast is unchecked and passes null through, so callers assert on the result before
        // using it.
        return static_cast<ScreenSettings*>(MetaScreenFixture::Open(eScreenType::Settings));
    }
    static float MixerValue(const char* name) {
        // Starts at 1, which is neither of the decibel values expected here, so a failed read
        // cannot pass as a muted or full volume.
        float value = 1;
        EXPECT_TRUE(App::audioController()->masterMixer()->GetFloat(name, value)) << name;
        return value;
    }
    // The effects volume as written to disk: the record is read again from its file.
    static float StoredSfxVolume() {
        // The reload comes before settings() is asked for, so the value returned is the file's and
        // not one that was merely set in memory.
        App::saveData()->LoadSettings();
        return App::saveData()->settings()->sfxVolume;
    }
};

TEST_F(ScreenSettingsTest, TheEffectsToggleMutesAndUnmutesTheMixerAndTheRecord) {
    ScreenSettings* settings = Open();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->titleText()->text(), "Settings");
    ASSERT_NE(App::audioController()->masterMixer(), nullptr);
    EXPECT_TRUE(settings->audioSfxButton()->isActive());
    EXPECT_TRUE(settings->audioSoundtrackButton()->isActive());

    // The rows are consecutive presses of one toggle, so their order matters. Volume 1 is 0 dB, as
    // 20 * log10(1) = 0, while volume 0 has no finite decibel value and is expected as -144.
    struct Step {
        bool on;
        float volume, decibels;
    } steps[] = {{false, 0, -144}, {true, 1, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.volume);
        Press(settings->audioSfxButton());
        EXPECT_EQ(settings->audioSfxButton()->isActive(), step.on);
        EXPECT_EQ(App::audioController()->IsSFXMuted(), !step.on);
        EXPECT_FLOAT_EQ(MixerValue("sfxVolume"), step.decibels);
        EXPECT_FLOAT_EQ(StoredSfxVolume(), step.volume);
        // The soundtrack is left alone.
        EXPECT_TRUE(settings->audioSoundtrackButton()->isActive());
        // 0 dB is full volume here, not silence.
        EXPECT_FLOAT_EQ(MixerValue("soundtrackVolume"), 0);
    }
    // Effects play again once unmuted.
    EXPECT_NE(App::audioController()->PlaySFX(eAudioSfxName::GenericButtonSfx), nullptr);
}

TEST_F(ScreenSettingsTest, TheSoundtrackToggleAndTheCloseButton) {
    ScreenSettings* settings = Open();
    ASSERT_NE(settings, nullptr);
    Press(settings->audioSoundtrackButton());
    EXPECT_FALSE(settings->audioSoundtrackButton()->isActive());
    EXPECT_FLOAT_EQ(MixerValue("soundtrackVolume"), -144);
    App::saveData()->LoadSettings();
    EXPECT_FLOAT_EQ(App::saveData()->settings()->soundtrackVolume, 0);
    EXPECT_TRUE(settings->audioSfxButton()->isActive());

    // The chat button hands the invitation to the opener (here a program that does nothing)
    // and the screen stays.
    engine::UrlOpener::SetProgram("true");
    // The program is a setting shared by the whole process, so it is put back right after the
    // press.
    Press(settings->discordButton());
    engine::UrlOpener::SetProgram("xdg-open");
    // Comparing pointers shows that it is the same instance, not a second settings screen.
    EXPECT_EQ(App::screen()->GetCurrentScreen(), settings);

    Press(settings->closeButton());
    EXPECT_TRUE(ClosedToPolicy(eScreenType::Settings));
}

TEST_F(ScreenSettingsTest, TheUsageDataButtonEmptiesTheAnalyticsOutbox) {
    ScreenSettings* settings = Open();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->usageDataText()->text(),
              "Usage data stays on this device. Nothing is sent anywhere.");
    RecordOutbox& outbox = App::analytics()->analyticsClient()->outbox();
    ASSERT_EQ(std::filesystem::path(outbox.path()).filename(), "analytics.jsonl");
    // The outbox must hold something first, or its absence after the press would prove nothing.
    ASSERT_FALSE(RecordOutbox::ReadRecords(outbox.path(), RecordOutbox::kDefaultMaxBytes).empty())
        << "the session and the screens shown so far";
    // The rotated file is made by hand, so that the press has both parts to delete.
    std::ofstream(outbox.rotatedPath()) << "{\"name\": \"older\"}\n";

    Press(settings->usageDataClearButton());
    EXPECT_FALSE(std::filesystem::exists(outbox.path()));
    EXPECT_FALSE(std::filesystem::exists(outbox.rotatedPath())) << "the older part too";
    EXPECT_FALSE(settings->usageDataClearButton()->IsInteractable());
    EXPECT_EQ(settings->usageDataClearButton()->text(), "Usage data deleted");

    // Later events are kept again, from an empty outbox.
    Press(settings->closeButton());
    ASSERT_TRUE(ClosedToPolicy(eScreenType::Settings));
    const auto records = RecordOutbox::ReadRecords(outbox.path(), RecordOutbox::kDefaultMaxBytes);
    ASSERT_FALSE(records.empty());
    // Closing the screen activates the policy screen, which is recorded. As this is the first
    // record in the file, nothing from before the deletion has survived.
    EXPECT_EQ(records.front().value("name", ""), "Screen Activated");
}

}  // namespace
}  // namespace varnholt
