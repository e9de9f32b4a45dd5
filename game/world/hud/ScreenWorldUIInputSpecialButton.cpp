/*
 * Drives a press-and-hold button with two looks and a virtual input behind it. SetActive swaps the
 * looks and starts or stops the animations, while SetFill only moves the charge image. Pointer
 * events go through SetStatePressed and SetStateDefault, which keep the pressed flag, the scale
 * and the virtual input in step. The input is registered from OnEnable to OnDisable.
 */
#include "game/world/hud/ScreenWorldUIInputSpecialButton.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace varnholt {

namespace {
void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

void ScreenWorldUIInputSpecialButton::Reflect(
    engine::Reflector<ScreenWorldUIInputSpecialButton>& r) {
    r.Name("ScreenWorldUIInputSpecialButton")
        .Field("defaultObj", &ScreenWorldUIInputSpecialButton::_defaultObj)
        .Field("inactiveObj", &ScreenWorldUIInputSpecialButton::_inactiveObj)
        .Field("fill", &ScreenWorldUIInputSpecialButton::_fill)
        .Field("glowBack", &ScreenWorldUIInputSpecialButton::_glowBack)
        .Field("glowFront", &ScreenWorldUIInputSpecialButton::_glowFront)
        .Operation("SetFill", &ScreenWorldUIInputSpecialButton::SetFill)
        .Operation("SetActive", &ScreenWorldUIInputSpecialButton::SetActive);
}

void ScreenWorldUIInputSpecialButton::Awake() {
    // Taken before any press can shrink the button, since both the pressed and the released scale
    // are worked out from it.
    _defaultScale = transform().localScale();
    // Set by hand because the button starts out active, so SetActive(true) would see no change and
    // show nothing.
    Show(_defaultObj.get(), true);
    Show(_inactiveObj.get(), false);
    PlayDefaultAnimations();
}

void ScreenWorldUIInputSpecialButton::OnEnable() { engine::VirtualInput::Register(_buttonInput); }

void ScreenWorldUIInputSpecialButton::OnDisable() {
    // Disabling may come in the middle of a hold. Releasing here keeps the input from staying held
    // and the button from coming back small.
    SetStateDefault();
    engine::VirtualInput::Unregister(_buttonInput);
}

float ScreenWorldUIInputSpecialButton::fillAmount() const {
    engine::ui::Image* fill = _fill.get();
    return fill ? fill->fillAmount() : 0;
}

void ScreenWorldUIInputSpecialButton::SetFill(float amount) {
    if (engine::ui::Image* fill = _fill.get()) fill->SetFillAmount(amount);
}

void ScreenWorldUIInputSpecialButton::SetActive(bool value) {
    // Only a real change swaps the looks, so repeated calls with the same value neither replay the
    // pop nor restart the pulses.
    if (value && !_isActive) {
        Show(_defaultObj.get(), true);
        Show(_inactiveObj.get(), false);
        PlayDefaultAnimations();
    } else if (!value && _isActive) {
        StopDefaultAnimations();
        Show(_defaultObj.get(), false);
        Show(_inactiveObj.get(), true);
    }
    _isActive = value;
}

bool ScreenWorldUIInputSpecialButton::IsInteractable() const {
    // A press needs a charged special, a live component and canvas groups that let input through.
    return _isActive && isActiveAndEnabled() &&
           engine::ui::CanvasGroup::GroupsAllowInteraction(gameObject());
}

void ScreenWorldUIInputSpecialButton::OnPointerDown(const engine::ui::PointerEventData&) {
    if (IsInteractable()) SetStatePressed();
}

void ScreenWorldUIInputSpecialButton::OnPointerUp(const engine::ui::PointerEventData&) {
    // Not gated by IsInteractable: a hold that began while the button was ready must still end if
    // it has since become inactive.
    SetStateDefault();
}

void ScreenWorldUIInputSpecialButton::SetStateDefault() {
    _isPressed = false;
    transform().SetLocalScale(_defaultScale);
    _buttonInput.Released();
}

void ScreenWorldUIInputSpecialButton::SetStatePressed() {
    _isPressed = true;
    // Worked out from the stored scale, not the current one, so a second press without a release
    // stays at 0.93 and does not shrink further.
    transform().SetLocalScale(_defaultScale * kPressedScaleFactor);
    _buttonInput.Pressed();
}

void ScreenWorldUIInputSpecialButton::PlayDefaultAnimations() {
    if (_isPlayingDefaultAnimation) return;
    _isPlayingDefaultAnimation = true;
    if (engine::GameObject* ready = _defaultObj.get()) {
        _popTween.Kill();
        // Two yoyo loops make one pop: out to 1.2, then back to the scale it started from.
        _popTween = engine::Scale(ready->transform(), 1.2f, kDefaultAnimationPopDuration)
                        .SetLoops(2, engine::LoopType::Yoyo)
                        .SetEase(engine::Ease::Linear);
    }
    auto pulse = [](engine::ui::Image* glow, float fromAlpha, float toAlpha) {
        // The starting alpha is set each time, because a killed pulse leaves the glow wherever it
        // had got to.
        glow->SetColor(engine::Color(1, 1, 1, fromAlpha));
        return engine::ui::FadeTo(*glow, toAlpha, kDefaultAnimationPulseDuration)
            .SetLoops(-1, engine::LoopType::Yoyo);
    };
    // The two glows run in opposite phase: the back one dims from 1 to 0.5 while the front one
    // rises from 0 to 1.
    if (engine::ui::Image* back = _glowBack.get()) _glowBackTween = pulse(back, 1, 0.5f);
    if (engine::ui::Image* front = _glowFront.get()) _glowFrontTween = pulse(front, 0, 1);
}

void ScreenWorldUIInputSpecialButton::StopDefaultAnimations() {
    _isPlayingDefaultAnimation = false;
    // The pulses loop without end, so they run until they are killed here.
    _glowBackTween.Kill();
    _glowFrontTween.Kill();
}

}  // namespace varnholt
