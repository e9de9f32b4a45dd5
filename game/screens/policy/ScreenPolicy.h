// The privacy notice: a description, a tutorial line, a button that opens the privacy-policy
// page in the browser (the screen stays) and the accept button that records the acceptance and
// closes the screen, so the loading screen below comes back and goes on. The authored screen
// binds the two buttons to the handlers.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/screens/ScreenBase.h"

namespace varnholt {

class ScreenPolicy : public ScreenBase {
public:
    eScreenType screenType() const override { return eScreenType::Policy; }
    void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) override;

    void PrivacyPolicyButtonPressedHandler();
    void AcceptButtonPressedHandler();

    engine::ui::Button* privacyPolicyButton() const { return _privacyPolicyButton.get(); }
    engine::ui::Button* acceptButton() const { return _acceptButton.get(); }
    engine::ui::Text* descriptionText() const { return _descriptionText.get(); }
    engine::ui::Text* tutorialText() const { return _tutorialText.get(); }
    // For code-built screens, before the component comes alive.
    void SetParts(engine::ui::Text* description, engine::ui::Text* tutorial,
                  engine::ui::Button* privacyPolicy, engine::ui::Button* accept);

    static void Reflect(engine::Reflector<ScreenPolicy>& r);

private:
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Text> _tutorialText;
    engine::Ref<engine::ui::Button> _privacyPolicyButton;
    engine::Ref<engine::ui::Button> _acceptButton;
    bool _accepted = false;
};

}  // namespace varnholt
