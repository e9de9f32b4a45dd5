// Sections: Core timing, Sequence cores, Value tweens, Handle, Sequences, Factories.
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_runner.h"

namespace engine {

// Maps progress from 0 to 1 onto a curve. The input is clamped but the result may leave that
// range: InBack at 0.5 gives about -0.088 and OutBack at 0.5 about 1.088, so values can overshoot
// their ends.
float EvaluateEase(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Mathf::kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * Mathf::kPi * 0.5f);
        case Ease::InOutSine: return -(std::cos(Mathf::kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad:
            // The second half mirrors the first and meets it at 0.5; at t 0.75 the bracket is 0.5
            // and the result 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f) * 0.5f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u * 0.5f;
        }
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack: {
            // Each half rescales t, to 0..1 here and to -1..0 below, and both give 0.5 where they
            // meet.
            if (t < 0.5f) {
                float u = 2.0f * t;
                return u * u * ((c2 + 1.0f) * u - c2) * 0.5f;
            }
            float u = 2.0f * t - 2.0f;
            return (u * u * ((c2 + 1.0f) * u + c2) + 2.0f) * 0.5f;
        }
    }
    // A value that no case handles is treated as linear.
    return t;
}

namespace detail {

// [SECTION] Core timing

bool TweenCore::GotoTime(float time) {
    // Places the tween at an absolute time that includes the delay, and returns true once it has
    // finished or been killed. A sequence may call it with earlier times than before, so it has to
    // work backwards as well.
    elapsed = time;
    if (time < delay) {
        // Rewound (inside a looping sequence) to before it began: back to its start.
        if (started) ApplyLoopTime(0, 0);
        // -1 marks a tween that has not begun and switches off the loop catch-up below.
        lastLoop = started ? 0 : -1;
        return false;
    }
    if (!started) {
        started = true;
        // Must precede the timing below, since Startup may replace the duration of a speed-based
        // tween.
        Startup();
        if (loops < 0 && duration <= 0) loops = 1;  // an endless loop of nothing never ends
        if (onStart) onStart();
        if (killed) return true;
    }
    float local = time - delay;
    // With duration 2 and 3 loops, local time 6 finishes at index 2, the last loop, while 3.5 lies
    // in loop 1.
    bool finished = loops >= 0 && local >= duration * static_cast<float>(loops);
    // A zero duration stays at index 0, which avoids dividing by it.
    int index = finished ? std::max(loops - 1, 0)
                         : (duration > 0 ? static_cast<int>(std::floor(local / duration)) : 0);
    // A tick that jumps past the end of a loop first lands exactly on it, so the turning point
    // of a yoyo (and a sequence's callbacks there) is never skipped.
    if (lastLoop >= 0 && index > lastLoop + 1) lastLoop = index - 1;
    // After a jump from loop 0 into loop 5, lastLoop has just been set to 4, so the body runs
    // once, for the end of loop 4.
    while (lastLoop >= 0 && lastLoop < index && !killed) {
        bool backward = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
        ApplyLoopTime(lastLoop, backward ? 0 : duration);
        ++lastLoop;
    }
    // A setter or a sequence callback may have killed the tween while the loop ends were applied.
    if (killed) return true;
    lastLoop = index;
    bool backward = loopType == LoopType::Yoyo && index % 2 == 1;
    if (finished) {
        ApplyLoopTime(index, backward ? 0 : duration);
        return true;
    }
    // Local time 3.5 with duration 2 is 1.5 into loop 1; played backwards under Yoyo, that becomes
    // 0.5.
    float within = local - static_cast<float>(index) * duration;
    if (backward) within = duration - within;
    ApplyLoopTime(index, within);
    return false;
}

void TweenCore::ApplyLoopTime(int /*loopIndex*/, float within) { ApplyEased(EasedAt(within)); }

// Moves a free-running tween on by dt; true means it wants further ticks.
bool TweenCore::Advance(float dt) {
    if (!active()) return false;
    // The linked owner is gone, so the tween ends without its completion callback.
    if (linkDead()) {
        Kill(false);
        return false;
    }
    // A paused tween stays alive without moving. One inside a sequence answers false, because its
    // sequence drives it through GotoTime.
    if (paused || inSequence) return !inSequence;
    bool finished = GotoTime(elapsed + dt);
    if (killed) return false;
    if (onUpdate && started) onUpdate();
    // Tested again because onUpdate may have killed the tween.
    if (finished && !killed) {
        complete = true;
        Finish(true);
        return false;
    }
    return !killed;
}

void TweenCore::Kill(bool completeFirst) {
    if (!active()) return;
    // An endless tween has no end to jump to, and a dead owner must not be written to, so neither
    // completes even when asked.
    bool completes = completeFirst && loops >= 0 && !linkDead();
    if (completes) {
        // Runs Startup first, because it may change the duration that the jump to the end depends
        // on.
        if (!started) GotoTime(delay);
        GotoTime(fullDuration());
        complete = true;
    } else {
        killed = true;
    }
    Finish(completes);
    killed = true;
}

void TweenCore::Finish(bool completed) {
    // Taken out first: a callback may hold a handle to this very tween, and the cycle must not
    // outlive the tween.
    auto complete = std::move(onComplete);
    auto kill = std::move(onKill);
    // The two callbacks survive this in the locals above. onComplete runs before onKill, and
    // onKill runs whether or not the tween completed.
    Release();
    if (completed && complete) complete();
    if (kill) kill();
}

void TweenCore::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

// [SECTION] Sequence cores

void SequenceCore::Release() {
    TweenCore::Release();
    // Swapped out first, so the member list is already empty if letting go of a child or callback
    // leads back here.
    std::vector<Item> dropped;
    dropped.swap(items);
    for (Item& item : dropped) {
        if (!item.tween) continue;
        // Set directly instead of through Kill, so the child's onKill is not called; Release then
        // discards it.
        if (item.tween->active()) item.tween->killed = true;  // goes with its sequence
        item.tween->Release();
    }
}

// Takes the child over: inSequence stops its own Advance from moving it. In a sequence 2 long,
// appending a tween of planned length 3 puts it at 2 and makes the length 5; joining one of length
// 4 also starts at 2 and makes it 6.
void SequenceCore::Add(float at, std::shared_ptr<TweenCore> tween) {
    tween->inSequence = true;
    lastItemStart = at;
    duration = std::max(duration, at + tween->plannedDuration());
    items.push_back({at, std::move(tween), nullptr});
}

void SequenceCore::AddCallback(float at, std::function<void()> callback) {
    // A tween joined after a callback therefore starts together with it.
    lastItemStart = at;
    duration = std::max(duration, at);
    items.push_back({at, nullptr, std::move(callback)});
}

// One end of each range is left out, so a callback lying on the border of two steps fires once.
// The size is read again on each round because a callback may empty the list.
void SequenceCore::FireCallbacks(float from, float to) {
    // Forwards: callbacks in (from, to]; backwards (yoyo): in [to, from).
    for (size_t i = 0; i < items.size() && !killed; ++i) {
        const Item& item = items[i];
        if (!item.callback) continue;
        bool crossed =
            from <= to ? (item.at > from && item.at <= to) : (item.at >= to && item.at < from);
        if (crossed) {
            auto callback = item.callback;  // it may kill and clear the sequence
            callback();
        }
    }
}

void SequenceCore::ApplyLoopTime(int loopIndex, float within) {
    if (loopIndex != _lastLoop && _lastLoop >= 0 && loopType == LoopType::Restart) {
        // Callbacks left over at the end of the previous loop fire before the new loop's.
        FireCallbacks(_lastWithin, duration);
        // Below 0, so that a callback at 0 lies inside the next range and fires again. Under Yoyo
        // the last time is kept, since it shows the direction.
        _lastWithin = -1;
    }
    _lastLoop = loopIndex;
    // The value of a property at `within` belongs to the latest item on it that has begun: items
    // not reached yet go back to their start (latest first, so the earliest start wins), then the
    // items that have begun apply in timeline order.
    // Children are held while they run: a callback may kill this sequence and drop its items.
    for (size_t i = items.size(); i-- > 0 && !killed;) {
        if (i >= items.size()) continue;
        std::shared_ptr<TweenCore> child = items[i].tween;
        if (!child || child->killed || child->linkDead()) continue;
        // Children that have not started have changed nothing and need no rewinding. Going back
        // from 1.5 to 0.5 with items at 0 and 1, the second returns to its start here, and then
        // the first sets the value for 0.5 below.
        if (within - items[i].at < 0 && child->started) child->GotoTime(0);
    }
    for (size_t i = 0; i < items.size() && !killed; ++i) {
        std::shared_ptr<TweenCore> child = items[i].tween;
        if (!child || child->killed || child->linkDead()) continue;
        float local = within - items[i].at;
        if (local < 0) continue;
        bool finished = child->GotoTime(local);
        // The flag stays set when the sequence loops, so a child's onComplete fires once and not
        // on each pass.
        if (finished && !child->complete) {
            child->complete = true;
            auto callback = std::move(child->onComplete);
            if (callback) callback();
        }
    }
    // Fired after the children have moved, so callbacks see the values of the new time.
    if (!killed) FireCallbacks(_lastWithin, within);
    _lastWithin = within;
}

void Register(const std::shared_ptr<TweenCore>& core) {
    // Without a runner the tween still exists, but nothing has been given it to advance.
    if (TweenRunner* runner = TweenRunner::Get()) runner->Add(core);
}

// [SECTION] Value tweens

namespace {
// The Distance overloads give the length of a change as a plain number, which speed-based tweens
// divide by their speed.
float Distance(float a) { return std::fabs(a); }
float Distance(int a) { return static_cast<float>(std::abs(a)); }
float Distance(Vector2 a) { return a.magnitude(); }
float Distance(Vector3 a) { return a.magnitude(); }
float Distance(Color c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
template <class T>
T Sub(T a, T b) {
    return a - b;
}
float LerpBy(float a, float change, float t) { return a + change * t; }
int LerpBy(int a, int change, float t) {
    // The rounding applies to the change: from 10 with a change of 5, t 0.25 gives 1.25, rounded
    // to 1, and so 11.
    return a + Mathf::RoundToInt(static_cast<float>(change) * t);
}
Vector2 LerpBy(Vector2 a, Vector2 change, float t) { return a + change * t; }
Vector3 LerpBy(Vector3 a, Vector3 change, float t) { return a + change * t; }
Color LerpBy(Color a, Color change, float t) { return a + change * t; }

// Animates one value through a getter and a setter, writing start plus a share of the change. The
// share may pass 1 with the Back eases.
template <class T>
class ValueTween : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue{};
    T startValue{};
    T change{};

protected:
    void Startup() override {
        // Read when playback first reaches the tween, not when it is made, so one appended to a
        // sequence starts from where the earlier ones left the value.
        if (getter) startValue = getter();
        T end = endValue;
        // Here endValue is an offset: start 3 and endValue 2 end at 5. LerpBy with a full share
        // serves as the addition for each value type.
        if (relative) end = LerpBy(startValue, endValue, 1.0f);
        change = Sub(end, startValue);
        // Until now duration held units per second: a change of 10 at speed 4 takes 2.5 seconds. A
        // speed of 0 gives a zero duration.
        if (speedBased) duration = duration > 0 ? Distance(change) / duration : 0;
    }
    void ApplyEased(float t) override {
        if (setter) setter(LerpBy(startValue, change, t));
    }

public:
    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
    }
};

// Moves along the eased straight line and adds hops to y. The hops follow unsmoothed time, so they
// are evenly spaced whatever the ease.
class JumpTween : public ValueTween<Vector3> {
public:
    float jumpPower = 1;
    int numJumps = 1;

protected:
    void ApplyLoopTime(int, float within) override {
        float linear = duration > 0 ? Mathf::Clamp01(within / duration) : 1.0f;
        float hop = linear * static_cast<float>(std::max(numJumps, 1));
        float f = hop - std::floor(hop);
        if (linear >= 1.0f) f = 0;
        Vector3 p = startValue + change * EasedAt(within);
        // A parabola that is 0 at both ends of a hop and jumpPower in the middle. With 2 jumps at
        // a quarter of the time, hop and f are 0.5 and the full height is added.
        p.y += jumpPower * 4.0f * f * (1.0f - f);
        if (setter) setter(p);
    }
};

template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // Startup waits for the first GotoTime past the delay, so settings chained onto the returned
    // handle, such as relative or speed-based, can still take effect.
    auto core = std::make_shared<ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = end;
    core->duration = std::max(duration, 0.0f);
    Register(core);
    return Tween(core);
}

// The link ends the tween when the owner dies, which matters because the setters hold a bare
// Transform pointer. The target gives KillTweensOf an address to match.
Tween LinkTo(Tween tween, Transform& transform, const GameObject* owner) {
    return tween.SetLink(owner).SetTarget(&transform);
}
}  // namespace
}  // namespace detail

// [SECTION] Handle

Tween& Tween::SetEase(Ease ease) {
    // Like the other setters, this ignores an empty handle and returns the handle itself for
    // chaining.
    if (_core) _core->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (_core) _core->delay = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        // A negative count becomes -1, meaning endless, and 0 becomes a single pass.
        _core->loops = loops < 0 ? -1 : std::max(loops, 1);
        _core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetClock(TweenClock clock) {
    if (_core) _core->clock = clock;
    return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
    // Startup reads this flag, so changing it after the tween has started does not recompute the
    // duration.
    if (_core) _core->speedBased = speedBased;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (_core) _core->relative = relative;
    return *this;
}
Tween& Tween::SetLink(const Object* owner) {
    if (_core) {
        // Kept beside the token to tell a tween without an owner from one whose owner has died; a
        // null owner removes the link.
        _core->linked = owner != nullptr;
        _core->link = owner ? owner->lifeToken() : nullptr;
    }
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    if (_core) _core->target = target;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    if (_core) _core->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (_core) _core->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (_core) _core->onKill = std::move(callback);
    return *this;
}
void Tween::Kill(bool complete) {
    if (_core) _core->Kill(complete);
}
void Tween::Pause() {
    // Advance checks this flag but GotoTime does not, so pausing a tween inside a sequence does
    // not hold it; pause the sequence instead.
    if (_core) _core->paused = true;
}
void Tween::Play() {
    if (_core) _core->paused = false;
}
bool Tween::IsActive() const { return _core && _core->active(); }
bool Tween::IsComplete() const { return _core && _core->complete; }
bool Tween::IsPlaying() const { return IsActive() && !_core->paused; }
float Tween::Elapsed() const { return _core ? _core->elapsed : 0; }
// Before a speed-based tween starts, the field holds a speed and not a length, so 0 is reported.
float Tween::Duration() const {
    return _core && !(_core->speedBased && !_core->started) ? _core->duration : 0;
}

namespace {
// Takes the core by value, so the coroutine keeps it alive after the handle is gone. It checks
// once per frame and ends on a kill as well as on completion; a paused tween keeps it waiting.
Task<void> WaitForTween(std::shared_ptr<detail::TweenCore> core) {
    while (core && core->active()) co_await NextFrame();
}
}  // namespace

Task<void> Tween::AwaitCompletion() const { return WaitForTween(_core); }

// [SECTION] Sequences

Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    detail::Register(core);
    return Sequence(core);
}

detail::SequenceCore* Sequence::seq() const {
    // The cast is unchecked: the core has to be a SequenceCore, as NewSequence makes it.
    return static_cast<detail::SequenceCore*>(_core.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    // A sequence refuses itself as a child, since it would own itself and recurse while playing.
    if (_core && tween.core() && tween.core() != _core) seq()->Add(seq()->duration, tween.core());
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (_core && tween.core() && tween.core() != _core)
        seq()->Add(seq()->lastItemStart, tween.core());
    return *this;
}
Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (_core && tween.core() && tween.core() != _core)
        seq()->Add(std::max(at, 0.0f), tween.core());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // Leaves lastItemStart alone, so a Join after the interval still lines up with the last item
    // added.
    if (_core) seq()->duration += std::max(seconds, 0.0f);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (!_core) return *this;
    seconds = std::max(seconds, 0.0f);
    // Items, length and lastItemStart shift together, so a later Join still starts with the same
    // item.
    for (auto& item : seq()->items) item.at += seconds;
    seq()->duration += seconds;
    seq()->lastItemStart += seconds;
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The current length is the end of the sequence, so the callback fires there and the length
    // does not grow.
    if (_core) seq()->AddCallback(seq()->duration, std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (_core) seq()->AddCallback(std::max(at, 0.0f), std::move(callback));
    return *this;
}

// [SECTION] Factories

Tween To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return detail::MakeValue<float>(std::move(g), std::move(s), end, duration);
}
Tween To(std::function<int()> g, std::function<void(int)> s, int end, float duration) {
    return detail::MakeValue<int>(std::move(g), std::move(s), end, duration);
}
Tween To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return detail::MakeValue<Vector2>(std::move(g), std::move(s), end, duration);
}
Tween To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return detail::MakeValue<Vector3>(std::move(g), std::move(s), end, duration);
}
Tween To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return detail::MakeValue<Color>(std::move(g), std::move(s), end, duration);
}

Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
           float jumpPower, int numJumps, float duration) {
    auto core = std::make_shared<detail::JumpTween>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = end;
    core->duration = std::max(duration, 0.0f);
    core->jumpPower = jumpPower;
    core->numJumps = numJumps;
    detail::Register(core);
    return Tween(core);
}

Tween DelayedCall(float delay, std::function<void()> callback) {
    auto core = std::make_shared<detail::TweenCore>();
    core->delay = std::max(delay, 0.0f);
    core->ease = Ease::Linear;
    // The callback is the completion callback, so killing the tween without completing it drops
    // the call.
    core->onComplete = std::move(callback);
    detail::Register(core);
    return Tween(core);
}

Tween Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return detail::LinkTo(
        To([p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration), t,
        t.gameObject());
}
Tween LocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return detail::LinkTo(To([p] { return p->localPosition(); },
                             [p](Vector3 v) { p->SetLocalPosition(v); }, end, duration),
                          t, t.gameObject());
}
Tween Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return detail::LinkTo(
        To([p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, end, duration),
        t, t.gameObject());
}
Tween Scale(Transform& t, float end, float duration) {
    // Scales the three axes to the same value.
    return Scale(t, Vector3(end, end, end), duration);
}
Tween LocalRotate(Transform& t, Vector3 endEuler, float duration) {
    Transform* p = &t;
    // The angles are blended as plain numbers, one axis at a time: from 350 to 10 the change is
    // -340, not a turn of 20 forwards.
    return detail::LinkTo(To([p] { return p->localEulerAngles(); },
                             [p](Vector3 v) { p->SetLocalEulerAngles(v); }, endEuler, duration),
                          t, t.gameObject());
}

int KillTweensOf(const void* target, bool complete) {
    TweenRunner* runner = TweenRunner::Find();
    // Without a runner there is nothing to kill and the count is 0.
    return runner ? runner->KillTargeted(target, complete) : 0;
}
int ActiveTweenCount() {
    TweenRunner* runner = TweenRunner::Find();
    return runner ? runner->activeCount() : 0;
}

}  // namespace engine
