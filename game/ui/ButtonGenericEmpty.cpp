/*
 * Turns pointer events into a scale change, a click sound and the onClick event, asking
 * IsInteractable afresh for each one. Press and release go through the virtual state setters, so a
 * subclass can add its own look to them. The hop is separate from the press state: it moves the
 * anchored position, while the press changes the scale, so both can run together.
 */
#include "game/ui/ButtonGenericEmpty.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/app/App.h"
#include "game/platform/audio/AudioController.h"
#include "game/screens/onboarding/OnboardingForceButtonClickUI.h"

namespace varnholt {

namespace {
constexpr int kPrimaryPointerButton = 0;
constexpr float kJumpHeight = 1;
constexpr float kJumpDuration = 1;
}  // namespace

// A subclass that overrides this must call it, since the state setters scale from the size
// captured here and the hop needs the rectangle.
void ButtonGenericEmpty::Awake() {
    _rectTransform = GetComponent<engine::ui::RectTransform>();
    if (!_rectTransform) _rectTransform = gameObject()->AddComponent<engine::ui::RectTransform>();
    _isActive = true;
    _state = eButtonState::Default;
    _defaultScale = transform().localScale();
}

bool ButtonGenericEmpty::IsInteractable() const {
    // The groups are asked at the moment of the touch, so a group switched or a new parent
    // since the last touch counts at once.
    return isActiveAndEnabled() && (_isActive || _isReactiveWhenInactive) &&
           engine::ui::CanvasGroup::GroupsAllowInteraction(gameObject());
}

void ButtonGenericEmpty::OnPointerDown(const engine::ui::PointerEventData&) {
    if (IsInteractable()) SetStatePressed();
}

void ButtonGenericEmpty::OnPointerUp(const engine::ui::PointerEventData&) {
    if (IsInteractable()) SetStateDefault();
}

void ButtonGenericEmpty::OnPointerClick(const engine::ui::PointerEventData& e) {
    // Other pointer buttons still give the press feedback, which does not look at the button, but
    // neither the sound nor the event.
    if (!IsInteractable() || e.button != kPrimaryPointerButton) return;
    if (AudioController* audio = App::audioController())
        audio->PlaySFX(eAudioSfxName::GenericButtonSfx, eAudioSfxPlayMode::PlayOnce, 1.f);
    _onClick.Invoke();
}

void ButtonGenericEmpty::SetActive(bool value) { _isActive = value; }

void ButtonGenericEmpty::SetStateDefault() {
    _state = eButtonState::Default;
    transform().SetLocalScale(_defaultScale);
}

void ButtonGenericEmpty::SetStatePressed() {
    _state = eButtonState::Pressed;
    // The factor applies to the stored default, not to the current scale, so repeated presses stay
    // at 0.93 of it instead of shrinking further.
    transform().SetLocalScale(_defaultScale * _pressedScaleFactor);
}

void ButtonGenericEmpty::PlayJumpTween(float amount) {
    KillJumpTween();
    if (!_rectTransform) return;
    _jumpAmount = amount;
    // Remembered because killing the tween does not bring the rectangle back by itself;
    // StopJumpTweenAtRest does that from this value.
    _jumpRest = _rectTransform->anchoredPosition();
    // From a rest at (10, 40) with an amount of 20 the hop ends at (10, 60), and the yoyo loop
    // plays it back down.
    engine::Vector2 top = _jumpRest + engine::Vector2(0, amount);
    _tween = engine::ui::AnchorPosJump(*_rectTransform, top, kJumpHeight, 1, kJumpDuration)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void ButtonGenericEmpty::KillJumpTween() {
    _tween.Kill();
    _tween = {};
}

float ButtonGenericEmpty::StopJumpTweenAtRest() {
    // With no hop running, the stored rest may be stale or never set, so the rectangle must not be
    // moved there.
    if (!_tween.IsActive() || !_rectTransform) return 0;
    KillJumpTween();
    _rectTransform->SetAnchoredPosition(_jumpRest);
    // A caller can hand this height to PlayJumpTween to start the same hop again.
    return _jumpAmount;
}

OnboardingForceButtonClickUI* ButtonGenericEmpty::AddOnboardingForceButtonClick(
    const OnboardingStepButtonInfo* onboardingStepButtonInfo) {
    auto* force = gameObject()->AddComponent<OnboardingForceButtonClickUI>();
    force->SetInfoAssetReference(onboardingStepButtonInfo);
    return force;
}

void ButtonGenericEmpty::Reflect(engine::Reflector<ButtonGenericEmpty>& r) {
    r.Name("ButtonGenericEmpty")
        .Field("isReactiveWhenInactive", &ButtonGenericEmpty::_isReactiveWhenInactive)
        .Operation("SetActive", &ButtonGenericEmpty::SetActive)
        .Event("onClick", &ButtonGenericEmpty::_onClick);
}

}  // namespace varnholt
