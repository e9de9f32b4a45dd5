/*
 * Fills the privacy notice's labels from the text table and handles its two buttons. SetUp writes
 * through the references bound by Reflect or SetParts, so those must be in place first. Both
 * handlers act only while input is enabled. Opening the policy page changes no state, whereas
 * accepting sets _accepted, stores the acceptance in the user data and queues the screen's
 * fade-out.
 */
#include "game/screens/policy/ScreenPolicy.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/system/url_opener.h"
#include "game/app/App.h"
#include "game/app/AppDefs.h"
#include "game/defs/TextDefs.h"
#include "game/defs/UserDefs.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"

namespace varnholt {

namespace {
// A null target or an id with no entry in the table leaves the label as it was.
void SetText(engine::ui::Text* text, const char* id) {
    if (!text) return;
    if (auto value = TextDefs::GetText(eTextType::General, eTextGeneral::ScreenPolicy, id))
        text->SetText(*value);
}
// The label is searched for among the button's children; if there is none, the null check in
// SetText ends the call.
void SetButtonLabel(engine::ui::Button* button, const char* id) {
    if (!button) return;
    SetText(button->gameObject()->GetComponentInChildren<engine::ui::Text>(true), id);
}
}  // namespace

void ScreenPolicy::SetParts(engine::ui::Text* description, engine::ui::Text* tutorial,
                            engine::ui::Button* privacyPolicy, engine::ui::Button* accept) {
    _descriptionText = description;
    _tutorialText = tutorial;
    _privacyPolicyButton = privacyPolicy;
    _acceptButton = accept;
}

void ScreenPolicy::SetUp(std::shared_ptr<IScreenInitialiseData>) {
    SetText(_descriptionText.get(), "Description");
    SetText(_tutorialText.get(), "Tutorial");
    SetButtonLabel(_privacyPolicyButton.get(), "PrivacyPolicyButton");
    SetButtonLabel(_acceptButton.get(), "AcceptButton");
}

void ScreenPolicy::PrivacyPolicyButtonPressedHandler() {
    if (!isInputEnabled()) return;
    engine::UrlOpener::OpenUrl(AppDefs::kPolicyUrl);
}

void ScreenPolicy::AcceptButtonPressedHandler() {
    // One acceptance: a second press while the screen fades out queues nothing more.
    if (_accepted || !isInputEnabled()) return;
    _accepted = true;
    // Recorded before the screen is asked to close and independently of it: without a
    // ScreenController the acceptance still goes through.
    UserDefs::AcceptPolicy(eUserPolicyType::PrivacyPolicy);
    if (ScreenController* screen = App::screen())
        screen->QueueDeactivation(this, std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                                  nullptr);
}

// The strings are the names by which authored data reaches these members and handlers, so changing
// one breaks screens that still use the old name.
void ScreenPolicy::Reflect(engine::Reflector<ScreenPolicy>& r) {
    r.Name("ScreenPolicy")
        .Field("descriptionText", &ScreenPolicy::_descriptionText)
        .Field("tutorialText", &ScreenPolicy::_tutorialText)
        .Field("privacyPolicyButton", &ScreenPolicy::_privacyPolicyButton)
        .Field("acceptButton", &ScreenPolicy::_acceptButton)
        .Operation("PrivacyPolicyButtonPressedHandler",
                   &ScreenPolicy::PrivacyPolicyButtonPressedHandler)
        .Operation("AcceptButtonPressedHandler", &ScreenPolicy::AcceptButtonPressedHandler);
}

}  // namespace varnholt
