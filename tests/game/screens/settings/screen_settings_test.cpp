// The settings screen over the current screen, pressed through injected touches in the real frame
// loop.
#include "engine/audio/audio_mixer.h"
#include "engine/system/url_opener.h"
#include "game/platform/audio/AudioController.h"
#include "game/savedata/SaveDataController.h"
#include "game/savedata/SettingsSaveData.h"
#include "game/screens/settings/ScreenSettings.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

class ScreenSettingsTest : public testing::MetaScreenFixture {
protected:
    ScreenSettings* Open() {
        return static_cast<ScreenSettings*>(MetaScreenFixture::Open(eScreenType::Settings));
    }
    static float MixerValue(const char* name) {
        float value = 1;
        EXPECT_TRUE(App::audioController()->masterMixer()->GetFloat(name, value)) << name;
        return value;
    }
    // The effects volume as written to disk: the record is read again from its file.
    static float StoredSfxVolume() {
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
    Press(settings->discordButton());
    engine::UrlOpener::SetProgram("xdg-open");
    EXPECT_EQ(App::screen()->GetCurrentScreen(), settings);

    Press(settings->closeButton());
    EXPECT_TRUE(ClosedToPolicy(eScreenType::Settings));
}

}  // namespace
}  // namespace varnholt
