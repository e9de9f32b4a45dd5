// The special's button on the input panel. Active means the special is ready: the ready look
// pops once and its glows pulse; inactive shows the charging look with the fill as the charge.
// While the button is held its "PlayerSpecial" input reads as held; the input counts only while
// the button is enabled, so the keyboard and controller stand-ins go quiet with it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/input/virtual_input.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/fwd.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenWorldUIInputSpecialButton : public engine::Component,
                                        public engine::ui::IPointerHandler {
public:
    static void Reflect(engine::Reflector<ScreenWorldUIInputSpecialButton>& r);

    static constexpr float kDefaultAnimationPopDuration = 0.15f;
    static constexpr float kDefaultAnimationPulseDuration = 0.5f;
    static constexpr float kPressedScaleFactor = 0.93f;
    static constexpr const char* kButtonInputName = "PlayerSpecial";

    bool isActive() const { return _isActive; }
    bool isPressed() const { return _isPressed; }
    bool isPlayingDefaultAnimation() const { return _isPlayingDefaultAnimation; }
    float fillAmount() const;
    engine::GameObject* defaultObj() const { return _defaultObj.get(); }
    engine::GameObject* inactiveObj() const { return _inactiveObj.get(); }
    const engine::VirtualButton& buttonInput() const { return _buttonInput; }

    void SetFill(float amount);
    void SetActive(bool value);
    void SetStateDefault();
    void SetStatePressed();
    void PlayDefaultAnimations();
    void StopDefaultAnimations();

    void OnPointerDown(const engine::ui::PointerEventData& e) override;
    void OnPointerUp(const engine::ui::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsInteractable() const;

    engine::Ref<engine::GameObject> _defaultObj;
    engine::Ref<engine::GameObject> _inactiveObj;
    engine::Ref<engine::ui::Image> _fill;
    engine::Ref<engine::ui::Image> _glowBack;
    engine::Ref<engine::ui::Image> _glowFront;
    engine::VirtualButton _buttonInput{kButtonInputName};
    bool _isActive = true;
    bool _isPressed = false;
    bool _isPlayingDefaultAnimation = false;
    engine::Vector3 _defaultScale{1, 1, 1};
    engine::Tween _popTween, _glowBackTween, _glowFrontTween;
};

}  // namespace varnholt
