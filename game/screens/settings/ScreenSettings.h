// The settings over the current screen: on/off toggles for sound effects and the soundtrack,
// which drive the mixer and are saved at once, a button that opens the invitation to the
// players' chat group in the browser, a line saying that usage data stays on this device with
// a button that deletes it (the analytics outbox), and a close button. The authored screen binds
// the buttons to the handlers.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/ui/text.h"
#include "game/screens/ScreenBase.h"
#include "game/ui/ButtonGenericImageAndText.h"

namespace varnholt {

class ScreenSettings : public ScreenBase {
public:
    eScreenType screenType() const override { return eScreenType::Settings; }

    void ButtonAudioSFXPressedHandler();
    void ButtonAudioSoundtrackPressedHandler();
    void ButtonDiscordPressedHandler();
    void ButtonUsageDataClearPressedHandler();
    void ButtonClosePressedHandler();

    void SetAudioSfxButtonActive(bool value);
    void SetAudioSoundtrackButtonActive(bool value);

    engine::ui::Text* titleText() const { return _titleText.get(); }
    ButtonGenericImage* audioSfxButton() const { return _audioSfxButton.get(); }
    ButtonGenericImage* audioSoundtrackButton() const { return _audioSoundtrackButton.get(); }
    ButtonGenericImageAndText* discordButton() const { return _discordButton.get(); }
    engine::ui::Text* usageDataText() const { return _usageDataText.get(); }
    ButtonGenericImageAndText* usageDataClearButton() const { return _usageDataClearButton.get(); }
    ButtonGenericImage* closeButton() const { return _closeButton.get(); }

    static void Reflect(engine::Reflector<ScreenSettings>& r);

protected:
    void Awake() override;
    void ActivatePre() override;

private:
    void ShowStoredSettings();

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<ButtonGenericImage> _audioSfxButton;
    engine::Ref<ButtonGenericImage> _audioSoundtrackButton;
    engine::Ref<ButtonGenericImageAndText> _discordButton;
    engine::Ref<engine::ui::Text> _usageDataText;
    engine::Ref<ButtonGenericImageAndText> _usageDataClearButton;
    engine::Ref<ButtonGenericImage> _closeButton;
    bool _isClosing = false;
};

}  // namespace varnholt
