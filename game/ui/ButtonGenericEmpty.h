// The game's button: press feedback by scale, a click sound, and an active flag that a button
// may ignore (`_isReactiveWhenInactive`, for toggles whose "off" look is their inactive look).
// It draws nothing itself; any graphic on its object or below catches the touches.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class OnboardingForceButtonClickUI;
class OnboardingStepButtonInfo;

enum class eButtonState { None = 0, Default = 1, Pressed = 2 };

class ButtonGenericEmpty : public engine::Component, public engine::ui::IPointerHandler {
public:
    engine::Event<>& onClick() { return _onClick; }
    bool isActive() const { return _isActive; }
    bool isReactiveWhenInactive() const { return _isReactiveWhenInactive; }
    void SetReactiveWhenInactive(bool value) { _isReactiveWhenInactive = value; }
    eButtonState state() const { return _state; }
    engine::Vector3 defaultScale() const { return _defaultScale; }
    engine::ui::RectTransform* rectTransform() const { return _rectTransform.get(); }

    // Enclosing canvas groups allow it, it is enabled, and it is active or reacts anyway.
    bool IsInteractable() const;

    void OnPointerDown(const engine::ui::PointerEventData& e) override;
    void OnPointerUp(const engine::ui::PointerEventData& e) override;
    void OnPointerClick(const engine::ui::PointerEventData& e) override;

    virtual void SetActive(bool value);
    virtual void SetStateDefault();
    virtual void SetStatePressed();

    // Hops the rectangle up by `amount` and back, endlessly (a reward waiting to be claimed).
    void PlayJumpTween(float amount);
    void KillJumpTween();
    // Stops a hop back where it started; answers its height, or 0 when none was playing.
    float StopJumpTweenAtRest();

    // Forces the press of this button while the onboarding step is active.
    OnboardingForceButtonClickUI* AddOnboardingForceButtonClick(
        const OnboardingStepButtonInfo* onboardingStepButtonInfo);

    static void Reflect(engine::Reflector<ButtonGenericEmpty>& r);

protected:
    void Awake() override;
    void OnDestroy() override { KillJumpTween(); }

    bool _isActive = true;
    eButtonState _state = eButtonState::Default;

private:
    static constexpr float _pressedScaleFactor = 0.93f;

    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Event<> _onClick;
    bool _isReactiveWhenInactive = false;
    engine::Tween _tween;
    float _jumpAmount = 0;
    engine::Vector2 _jumpRest;
    engine::Vector3 _defaultScale = engine::Vector3::one();
};

}  // namespace varnholt
