// Value tweening: animate a value from where it is when the tween starts to an end value, over a
// duration or at a speed, with an easing, a delay, loops and callbacks; join tweens into
// sequences. Tweens are ticked once per frame by a TweenRunner component that the first tween
// creates in its own scene of the current world.
//
// A tween captures its start value on its first tick past its delay, so a tween made now and
// another made later on the same property chain naturally. A tween linked to an object (every
// shortcut links to the object it animates) is killed, without completing, once that object is
// gone, so no setter ever runs on a destroyed target.
//
// Handles are cheap shared references; every operation on an empty handle does nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Transform;
struct LifeToken;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};
// Ease applied to a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease (the back eases overshoot in between).
float EvaluateEase(Ease ease, float t);

enum class LoopType { Restart, Yoyo };
enum class TweenClock { Game, Real };  // scaled frame time, or unscaled

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops < 0: endless. A yoyo loop plays forwards, then backwards, and so on.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetClock(TweenClock clock);
    Tween& SetRealTime() { return SetClock(TweenClock::Real); }
    // The duration given at creation is read as units per second instead; the duration then
    // follows from the distance between start and end value.
    Tween& SetSpeedBased(bool speedBased = true);
    // The end value is added to the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetLink(const Object* owner);
    // Any pointer, for KillTweensOf.
    Tween& SetTarget(const void* target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween where it is (or, with `complete`, jumps to its end and completes first).
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool valid() const { return bool(_core); }
    // Neither completed nor killed.
    bool IsActive() const;
    bool IsComplete() const;
    bool IsPlaying() const;
    float Elapsed() const;  // seconds ticked so far, delay included
    float Duration()
        const;  // of one loop, without delay (known for speed-based tweens once started)
    // Resumes the awaiting routine in the routine phase of the frame the tween completed or was
    // killed in (at once when it already has).
    Task<void> AwaitCompletion() const;

    const std::shared_ptr<detail::TweenCore>& core() const { return _core; }

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

// A timeline of tweens, intervals and callbacks. Its items are driven by the sequence (their
// own clocks are ignored); the sequence's ease defaults to Linear.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    // At the start of the last appended item.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    detail::SequenceCore* seq() const;
};
Sequence NewSequence();

// [SECTION] Generic tweens on a getter and a setter
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
// Intermediate values are rounded to the nearest integer (halves to even).
Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
         float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
         float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration);
// Moves towards `end` in a straight line (eased) while hopping `numJumps` parabolic arcs of
// height `jumpPower` along +y (linear in time).
Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
           float jumpPower, int numJumps, float duration);
// Calls `callback` after `delay` seconds.
Tween DelayedCall(float delay, std::function<void()> callback);

// [SECTION] Transform shortcuts (linked to the transform's object, targeted at the transform)
Tween Move(Transform& transform, Vector3 end, float duration);
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration);

// Kills every running tween targeted at `target`; returns how many.
int KillTweensOf(const void* target, bool complete = false);
// Running (not yet completed or killed) top-level tweens of the current world.
int ActiveTweenCount();

}  // namespace engine
