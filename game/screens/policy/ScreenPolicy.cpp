#include "game/screens/policy/ScreenPolicy.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/system/url_opener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/app/App.h"
#include "game/app/AppDefs.h"
#include "game/defs/TextDefs.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/appLoading/AppLoadingSteps.h"

namespace varnholt {

namespace {
void SetText(engine::ui::Text* text, const char* id) {
    if (!text) return;
    if (auto value = TextDefs::GetText(eTextType::General, eTextGeneral::ScreenPolicy, id))
        text->SetText(*value);
}
void SetButtonLabel(engine::ui::Button* button, const char* id) {
    if (!button) return;
    SetText(button->gameObject()->GetComponentInChildren<engine::ui::Text>(true), id);
}
}  // namespace

void ScreenPolicy::Awake() {
    if (!_acceptButton) BuildLayout();
    ScreenBase::Awake();
}

namespace {
engine::GameObject* Element(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* go = parent->world().CreateGameObject(name, &parent->transform());
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}
engine::ui::Text* Label(engine::GameObject* go, float size, engine::Color color) {
    auto* text = go->AddComponent<engine::ui::Text>();
    text->SetFont(engine::ui::Font::Default());
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetWrap(true);
    text->SetAlignment(engine::ui::HorizontalAlign::Center, engine::ui::VerticalAlign::Middle);
    text->SetRaycastTarget(false);
    return text;
}
engine::ui::Button* MakeButton(engine::GameObject* parent, const char* name,
                               engine::Vector2 position, engine::Color color) {
    engine::GameObject* go = Element(parent, name, {0.5f, 0.5f}, position, {440, 120});
    go->AddComponent<engine::ui::Image>()->SetColor(color);
    auto* button = go->AddComponent<engine::ui::Button>();
    button->SetPressedScale(0.95f);
    engine::GameObject* label = Element(go, "Label", {0.5f, 0.5f}, {0, 0}, {420, 110});
    Label(label, 48, engine::Color::white());
    return button;
}
}  // namespace

void ScreenPolicy::BuildLayout() {
    engine::GameObject* canvasObject =
        gameObject()->world().CreateGameObject("Canvas", &transform());
    canvasObject->AddComponent<engine::ui::RectTransform>();
    canvasObject->AddComponent<engine::ui::Canvas>()->SetSortingOrder(10);
    canvasObject->AddComponent<ScreenBaseUI>();
    engine::GameObject* backdrop =
        Element(canvasObject, "Backdrop", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    engine::ui::SetFullScreen(backdrop->GetComponent<engine::ui::RectTransform>());
    backdrop->AddComponent<engine::ui::Image>()->SetColor({0.05f, 0.16f, 0.27f, 1});
    engine::GameObject* panel = Element(canvasObject, "Panel", {0.5f, 0.5f}, {0, 0}, {1200, 760});
    panel->AddComponent<engine::ui::Image>()->SetColor({0.96f, 0.91f, 0.80f, 1});
    engine::GameObject* title = Element(panel, "Title", {0.5f, 1}, {0, -80}, {1100, 100});
    Label(title, 64, {0.28f, 0.22f, 0.19f, 1})->SetText("Varnholt");
    _descriptionText = Label(Element(panel, "Description", {0.5f, 0.5f}, {0, 90}, {1040, 260}), 40,
                             {0.28f, 0.22f, 0.19f, 1});
    _tutorialText = Label(Element(panel, "Tutorial", {0.5f, 0.5f}, {0, -80}, {1040, 70}), 36,
                          {0.45f, 0.33f, 0.20f, 1});
    _privacyPolicyButton =
        MakeButton(panel, "PrivacyPolicyButton", {-260, -250}, {0.17f, 0.45f, 0.75f, 1});
    _acceptButton = MakeButton(panel, "AcceptButton", {260, -250}, {0.22f, 0.62f, 0.28f, 1});
}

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

void ScreenPolicy::OnEnable() {
    if (_privacyPolicyButton)
        _privacySubscription = _privacyPolicyButton->onClick.Subscribe(
            this, [this] { PrivacyPolicyButtonPressedHandler(); });
    if (_acceptButton)
        _acceptSubscription =
            _acceptButton->onClick.Subscribe(this, [this] { AcceptButtonPressedHandler(); });
}

void ScreenPolicy::OnDisable() {
    if (_privacyPolicyButton) _privacyPolicyButton->onClick.Unsubscribe(_privacySubscription);
    if (_acceptButton) _acceptButton->onClick.Unsubscribe(_acceptSubscription);
}

void ScreenPolicy::PrivacyPolicyButtonPressedHandler() {
    if (!isInputEnabled()) return;
    engine::UrlOpener::OpenUrl(AppDefs::kPolicyUrl);
}

void ScreenPolicy::AcceptButtonPressedHandler() {
    // One acceptance: a second press while the screen fades out queues nothing more.
    if (_accepted || !isInputEnabled()) return;
    _accepted = true;
    AppLoadingSteps::AcceptPolicy();
    if (ScreenController* screen = App::screen())
        screen->QueueDeactivation(this, std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                                  nullptr);
}

}  // namespace varnholt
