// The settings over the current screen: on/off toggles for sound effects and the soundtrack,
// which drive the mixer and are saved at once, a button that opens the invitation to the
// players' chat group in the browser, and a close button. The authored screen binds the
// buttons to the handlers.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/screens/ScreenBase.h"

namespace varnholt {

class ScreenSettings : public ScreenBase {
public:
    eScreenType screenType() const override { return eScreenType::Settings; }

    void ButtonAudioSFXPressedHandler();
    void ButtonAudioSoundtrackPressedHandler();
    void ButtonDiscordPressedHandler();
    void ButtonClosePressedHandler();

    void SetAudioSfxButtonActive(bool value);
    void SetAudioSoundtrackButtonActive(bool value);

    engine::ui::Text* titleText() const { return _titleText.get(); }
    engine::ui::Toggle* audioSfxButton() const { return _audioSfxButton.get(); }
    engine::ui::Toggle* audioSoundtrackButton() const { return _audioSoundtrackButton.get(); }
    engine::ui::Button* discordButton() const { return _discordButton.get(); }
    engine::ui::Button* closeButton() const { return _closeButton.get(); }

    static void Reflect(engine::Reflector<ScreenSettings>& r);

protected:
    void Awake() override;
    void ActivatePre() override;

private:
    void ShowStoredSettings();

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Toggle> _audioSfxButton;
    engine::Ref<engine::ui::Toggle> _audioSoundtrackButton;
    engine::Ref<engine::ui::Button> _discordButton;
    engine::Ref<engine::ui::Button> _closeButton;
    bool _isClosing = false;
};

}  // namespace varnholt
