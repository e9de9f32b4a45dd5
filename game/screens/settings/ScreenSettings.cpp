/*
 * Shows the stored audio volumes as on or off buttons and keeps no audio state of its own. A press
 * asks the audio controller to mute or unmute, then the buttons are set again from its settings.
 * Labels are filled from TextDefs once, on waking. The press handlers ignore presses while input
 * is disabled, and Reflect registers them under the names the authored screen binds to.
 */
#include "game/screens/settings/ScreenSettings.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/system/url_opener.h"
#include "game/app/App.h"
#include "game/app/AppDefs.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/TextDefs.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/platform/audio/AudioController.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"

namespace varnholt {

namespace {
// Fills the first text found at or under the owner. A missing owner, text component or text entry
// leaves the label as authored.
void SetLabel(engine::Component* owner, const char* id) {
    auto* text =
        owner ? owner->gameObject()->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    if (!text) return;
    if (auto value = TextDefs::GetText(eTextType::General, eTextGeneral::ScreenSettings, id))
        text->SetText(*value);
}
// Compares approximately, since volumes are floats: 0.4 is on, 0 is off.
bool IsOn(float volume) { return !engine::Mathf::Approximately(volume, 0.f); }
}  // namespace

void ScreenSettings::Awake() {
    ScreenBase::Awake();
    SetLabel(_titleText.get(), "Title");
    SetLabel(_audioSfxButton.get(), "AudioSfxButton");
    SetLabel(_audioSoundtrackButton.get(), "AudioSoundtrackButton");
    SetLabel(_discordButton.get(), "DiscordButton");
    SetLabel(_usageDataText.get(), "UsageData");
    SetLabel(_usageDataClearButton.get(), "UsageDataClearButton");
    ShowStoredSettings();
}

// Reads the volumes back from the controller, so the buttons show what it really holds and not
// what a press asked for. Without a controller they keep their current look.
void ScreenSettings::ShowStoredSettings() {
    AudioController* audio = App::audioController();
    if (!audio) return;
    SetAudioSfxButtonActive(IsOn(audio->settings().sfxVolume()));
    SetAudioSoundtrackButtonActive(IsOn(audio->settings().soundtrackVolume()));
}

void ScreenSettings::ActivatePre() {
    if (ScreenBaseUI* screenUI = ui())
        screenUI->CreateBackgroundColorOverlay(engine::Color::black(),
                                               ScreenBaseUI::_kBackgroundFadeAlpha);
}

void ScreenSettings::ButtonAudioSFXPressedHandler() {
    AudioController* audio = App::audioController();
    // The current state serves as the new mute flag: at volume 0.8 IsOn gives true, so the effects
    // are muted; at 0 it gives false and they are unmuted.
    if (audio && isInputEnabled()) audio->SetAndSaveSFXMute(IsOn(audio->settings().sfxVolume()));
    ShowStoredSettings();
}

void ScreenSettings::ButtonAudioSoundtrackPressedHandler() {
    AudioController* audio = App::audioController();
    if (audio && isInputEnabled())
        audio->SetAndSaveSoundtrackMuted(IsOn(audio->settings().soundtrackVolume()));
    ShowStoredSettings();
}

void ScreenSettings::ButtonDiscordPressedHandler() {
    if (!isInputEnabled()) return;
    engine::UrlOpener::OpenUrl(AppDefs::kDiscordUrl);
}

void ScreenSettings::ButtonUsageDataClearPressedHandler() {
    AnalyticsController* analytics = App::analytics();
    AnalyticsClient* client = analytics ? analytics->analyticsClient() : nullptr;
    // With no analytics controller or no client there is no outbox to clear, so the press changes
    // nothing.
    if (!isInputEnabled() || !client) return;
    std::string error;
    // On failure the reason goes to the log only, and the button keeps its label so that it does
    // not claim the data is gone.
    if (!client->outbox().Clear(error)) {
        DebugEx::LogWarning(DebugLoggerChannels::kPlatform, "Usage data not deleted: " + error);
        return;
    }
    SetLabel(_usageDataClearButton.get(), "UsageDataClearedButton");
    if (_usageDataClearButton) _usageDataClearButton->SetActive(false);
}

void ScreenSettings::ButtonClosePressedHandler() {
    if (_isClosing || !isInputEnabled()) return;
    // Set before queueing, so another press while the closing is pending does not queue the same
    // screen twice.
    _isClosing = true;
    if (ScreenController* screens = App::screen())
        screens->QueueDeactivation(this, std::make_shared<ScreenTransitionEffectTrigger>(),
                                   nullptr);
}

void ScreenSettings::SetAudioSfxButtonActive(bool value) {
    if (_audioSfxButton) _audioSfxButton->SetActive(value);
}

void ScreenSettings::SetAudioSoundtrackButtonActive(bool value) {
    if (_audioSoundtrackButton) _audioSoundtrackButton->SetActive(value);
}

// The strings are the keys that authored data refers to; renaming one here breaks its binding even
// though the code still compiles.
void ScreenSettings::Reflect(engine::Reflector<ScreenSettings>& r) {
    r.Name("ScreenSettings")
        .Field("titleText", &ScreenSettings::_titleText)
        .Field("audioSfxButton", &ScreenSettings::_audioSfxButton)
        .Field("audioSoundtrackButton", &ScreenSettings::_audioSoundtrackButton)
        .Field("discordButton", &ScreenSettings::_discordButton)
        .Field("usageDataText", &ScreenSettings::_usageDataText)
        .Field("usageDataClearButton", &ScreenSettings::_usageDataClearButton)
        .Field("closeButton", &ScreenSettings::_closeButton)
        .Operation("ButtonAudioSFXPressedHandler", &ScreenSettings::ButtonAudioSFXPressedHandler)
        .Operation("ButtonAudioSoundtrackPressedHandler",
                   &ScreenSettings::ButtonAudioSoundtrackPressedHandler)
        .Operation("ButtonDiscordPressedHandler", &ScreenSettings::ButtonDiscordPressedHandler)
        .Operation("ButtonUsageDataClearPressedHandler",
                   &ScreenSettings::ButtonUsageDataClearPressedHandler)
        .Operation("ButtonClosePressedHandler", &ScreenSettings::ButtonClosePressedHandler);
}

}  // namespace varnholt
