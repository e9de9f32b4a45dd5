/*
 * Moves elements between an in pose, captured from the authored transform in Awake, and an out
 * pose that is authored or computed. Each transition first makes sure the starting pose has been
 * applied, then tweens from wherever the element stands to its target. ScaleTo and SlideTo hold
 * that sequence for both directions, and RunTween keeps a single tween per element, so a later
 * transition takes over from an earlier one.
 */
#include "game/screens/ScreenElementTransition.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "game/screens/ScreenBaseUI.h"

namespace varnholt {

using Direction = eScreenElementTransitionDirection;

// Reached from Start and from each transition, whichever comes first. The flag keeps a late Start
// from snapping the element back to its starting pose in the middle of a transition.
void ScreenElementTransition::TrySetStartingValues() {
    if (_isStartingValuesApplied) return;
    _isStartingValuesApplied = true;
    if (_startingDirection == Direction::In)
        SetIn();
    else
        SetOut();
}

engine::Task<void> ScreenElementTransition::TransitionInAsync() {
    TrySetStartingValues();
    co_return;
}

engine::Task<void> ScreenElementTransition::TransitionOutAsync() {
    TrySetStartingValues();
    co_return;
}

// Kills the element's previous tween, so that two do not write the same property. It awaits the
// parameter and not `_tween`, which a later call may replace while this one is suspended.
engine::Task<void> ScreenElementTransition::RunTween(engine::Tween tween) {
    _tween.Kill();
    _tween = tween;
    co_await tween.AwaitCompletion();
}

// [SECTION] Scale, on game time

void ScreenUIScaleTransition::Awake() {
    // The authored scale is the in pose, so it has to be read before anything applies the out pose
    // over it.
    _inScale = transform().localScale();
    _rectTransform = GetComponent<engine::ui::RectTransform>();
}
void ScreenUIScaleTransition::SetIn() { transform().SetLocalScale(_inScale); }
void ScreenUIScaleTransition::SetOut() { transform().SetLocalScale(_outScale); }

// With a starting direction of Out and the default values, the first transition in sets the scale
// to 0 and grows it to the authored one in 0.3. With In, the same call tweens from the in scale to
// itself and nothing is seen to move.
engine::Task<void> ScreenUIScaleTransition::ScaleTo(engine::Vector3 target) {
    _isTransitioning = true;
    TrySetStartingValues();
    co_await RunTween(engine::Scale(transform(), target, _duration));
    _isTransitioning = false;
}
engine::Task<void> ScreenUIScaleTransition::TransitionInAsync() { return ScaleTo(_inScale); }
engine::Task<void> ScreenUIScaleTransition::TransitionOutAsync() { return ScaleTo(_outScale); }

// [SECTION] Slides, on real time, never snapped to whole units

void ScreenUISlideTransition::Awake() {
    _rectTransform = GetComponent<engine::ui::RectTransform>();
    if (_rectTransform) _inPosition = _rectTransform->anchoredPosition();
}
void ScreenUISlideTransition::SetIn() {
    if (_rectTransform) _rectTransform->SetAnchoredPosition(_inPosition);
}
void ScreenUISlideTransition::SetOut() {
    if (_rectTransform) _rectTransform->SetAnchoredPosition(_outPosition);
}

engine::Task<void> ScreenUISlideTransition::SlideTo(engine::Vector2 target) {
    _isTransitioning = true;
    TrySetStartingValues();
    // Without a RectTransform there is nothing to move and the task completes straight away.
    if (_rectTransform)
        co_await RunTween(
            engine::ui::AnchorPosTo(*_rectTransform, target, _duration).SetRealTime());
    _isTransitioning = false;
}
engine::Task<void> ScreenUISlideTransition::TransitionInAsync() { return SlideTo(_inPosition); }
engine::Task<void> ScreenUISlideTransition::TransitionOutAsync() { return SlideTo(_outPosition); }

void ScreenUISlideOffScreenTransition::Awake() {
    // The base runs first: it records `_rectTransform` and `_inPosition`, on which
    // GetOffscreenPosition depends.
    ScreenUISlideTransition::Awake();
    _screenBaseUI = gameObject()->GetComponentInParent<ScreenBaseUI>(true);
}

// Worked out anew at each call from the in position and the screen's rectangle, not stored. When a
// needed rectangle or the screen is missing it returns the in position, so going out then ends at
// the in pose.
engine::Vector2 ScreenUISlideOffScreenTransition::GetOffscreenPosition() const {
    if (!_rectTransform || !_screenBaseUI || !_screenBaseUI->rectTransform()) return _inPosition;
    // The cast goes by number, so eDirection and OffscreenSide have to keep matching values.
    return engine::ui::GetOffscreenPosition(*_rectTransform, _inPosition,
                                            static_cast<engine::ui::OffscreenSide>(_outDirection),
                                            *_screenBaseUI->rectTransform());
}
// Replaces the inherited version, which would use `_outPosition`, a value this kind neither
// reflects nor computes.
void ScreenUISlideOffScreenTransition::SetOut() {
    if (_rectTransform) _rectTransform->SetAnchoredPosition(GetOffscreenPosition());
}
engine::Task<void> ScreenUISlideOffScreenTransition::TransitionOutAsync() {
    return SlideTo(GetOffscreenPosition());
}

void ScreenElementTransition::Reflect(engine::Reflector<ScreenElementTransition>& r) {
    r.Name("ScreenElementTransition")
        .Field("isAutoControlled", &ScreenElementTransition::_isAutoControlled)
        .Field("startingDirection", &ScreenElementTransition::_startingDirection);
}

void ScreenUIScaleTransition::Reflect(engine::Reflector<ScreenUIScaleTransition>& r) {
    r.Name("ScreenUIScaleTransition")
        .Base<ScreenElementTransition>()
        .Field("outScale", &ScreenUIScaleTransition::_outScale)
        .Field("duration", &ScreenUIScaleTransition::_duration);
}

void ScreenUISlideTransition::Reflect(engine::Reflector<ScreenUISlideTransition>& r) {
    r.Name("ScreenUISlideTransition")
        .Base<ScreenElementTransition>()
        .Field("outPosition", &ScreenUISlideTransition::_outPosition)
        .Field("duration", &ScreenUISlideTransition::_duration);
}

void ScreenUISlideOffScreenTransition::Reflect(
    engine::Reflector<ScreenUISlideOffScreenTransition>& r) {
    // Names ScreenElementTransition as its base and not the slide class, which keeps `outPosition`
    // out of its fields; `duration` therefore has to be listed again.
    r.Name("ScreenUISlideOffScreenTransition")
        .Base<ScreenElementTransition>()
        .Field("outDirection", &ScreenUISlideOffScreenTransition::_outDirection)
        .Field("duration", &ScreenUISlideOffScreenTransition::_duration);
}

}  // namespace varnholt
