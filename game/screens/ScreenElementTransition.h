// Element transitions: a user-interface element that moves itself in and out with its screen's
// effects. The base only applies the starting pose; the three kinds scale (game time), slide to
// an authored position or slide just off an edge of the screen (both on real time).
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "engine/ui/rect_transform.h"
#include "game/platform/input/InputDefs.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

class ScreenBaseUI;

// Derived kinds supply the poses through SetIn and SetOut and the motion through the two Async
// methods. An override that moves the element has to call TrySetStartingValues first, since Start
// may not have run yet.
class ScreenElementTransition : public engine::Component {
public:
    bool isAutoControlled() const { return _isAutoControlled; }
    void SetAutoControlled(bool value) { _isAutoControlled = value; }
    bool isTransitioning() const { return _isTransitioning; }
    eScreenElementTransitionDirection startingDirection() const { return _startingDirection; }
    // Matters only until the starting pose is applied; a later change no longer moves the element.
    void SetStartingDirection(eScreenElementTransitionDirection d) { _startingDirection = d; }

    // Once per component: the in or out pose by the starting direction.
    void TrySetStartingValues();
    virtual void SetIn() {}
    virtual void SetOut() {}
    virtual engine::Task<void> TransitionInAsync();
    virtual engine::Task<void> TransitionOutAsync();
    // These two start the transition as a routine and return at once, for callers that do not wait
    // for its end.
    void TransitionIn() { StartRoutine(TransitionInAsync()); }
    void TransitionOut() { StartRoutine(TransitionOutAsync()); }

    static void Reflect(engine::Reflector<ScreenElementTransition>& r);

protected:
    // Gives the starting pose to an element that no transition has touched yet. An override of
    // Start has to keep this call.
    void Start() override { TrySetStartingValues(); }
    engine::Task<void> RunTween(engine::Tween tween);

    // ScreenTransitionEffectTrigger skips the element while this is false; ScreenSharedElement
    // clears and sets it to pause and resume that control.
    bool _isAutoControlled = true;
    eScreenElementTransitionDirection _startingDirection = eScreenElementTransitionDirection::In;
    bool _isStartingValuesApplied = false;
    // Set by ScaleTo and SlideTo around their tween; the base's own transitions leave it false.
    bool _isTransitioning = false;
    // The tween last given to RunTween, kept so that the next one can kill it.
    engine::Tween _tween;
};

// Scales the whole transform between the captured in scale and `_outScale`, which by default is
// zero and shrinks the element to nothing.
class ScreenUIScaleTransition : public ScreenElementTransition {
public:
    void SetIn() override;
    void SetOut() override;
    engine::Task<void> TransitionInAsync() override;
    engine::Task<void> TransitionOutAsync() override;
    void SetOutScale(engine::Vector3 s) { _outScale = s; }
    void SetDuration(float d) { _duration = d; }

    static void Reflect(engine::Reflector<ScreenUIScaleTransition>& r);

protected:
    void Awake() override;

private:
    engine::Task<void> ScaleTo(engine::Vector3 target);
    engine::Vector3 _outScale{0, 0, 0};
    float _duration = 0.3f;
    // Replaced in Awake by the object's authored scale, and so not a reflected field.
    engine::Vector3 _inScale{1, 1, 1};
    engine::Ref<engine::ui::RectTransform> _rectTransform;
};

// Slides the anchored position between the one captured in Awake and `_outPosition`. The members
// are protected because the off-screen kind builds on them.
class ScreenUISlideTransition : public ScreenElementTransition {
public:
    void SetIn() override;
    void SetOut() override;
    engine::Task<void> TransitionInAsync() override;
    engine::Task<void> TransitionOutAsync() override;
    void SetOutPosition(engine::Vector2 p) { _outPosition = p; }
    void SetDuration(float d) { _duration = d; }

    static void Reflect(engine::Reflector<ScreenUISlideTransition>& r);

protected:
    void Awake() override;
    engine::Task<void> SlideTo(engine::Vector2 target);

    engine::Vector2 _outPosition;
    float _duration = 1.0f;
    engine::Vector2 _inPosition;
    // Null when the object has no RectTransform; the poses and SlideTo check it and then do
    // nothing.
    engine::Ref<engine::ui::RectTransform> _rectTransform;
};

// Changes only the out pose and the way to it; the in pose, SetIn and the transition in are
// inherited.
class ScreenUISlideOffScreenTransition : public ScreenUISlideTransition {
public:
    void SetOut() override;
    engine::Task<void> TransitionOutAsync() override;
    void SetOutDirection(eDirection d) { _outDirection = d; }
    engine::Vector2 GetOffscreenPosition() const;

    static void Reflect(engine::Reflector<ScreenUISlideOffScreenTransition>& r);

protected:
    void Awake() override;

private:
    eDirection _outDirection = eDirection::None;
    // Found among the parents in Awake; its rectangle is what the element has to clear.
    engine::Ref<ScreenBaseUI> _screenBaseUI;
};

}  // namespace varnholt
