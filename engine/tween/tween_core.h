// Internals of the tweening module, shared by its .cpp files and the UI shortcuts.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/life.h"
#include "engine/tween/tween.h"

namespace engine::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    float duration = 0;  // one loop; for speed-based tweens the speed until started
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    TweenClock clock = TweenClock::Game;
    bool speedBased = false;
    bool relative = false;
    bool linked = false;
    std::shared_ptr<LifeToken> link;
    const void* target = nullptr;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    float elapsed = 0;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool paused = false;
    bool inSequence = false;
    int lastLoop = -1;  // the loop applied last, so loop ends crossed between ticks are applied

    bool active() const { return !complete && !killed; }
    bool linkDead() const { return linked && !(link && link->alive); }
    float fullDuration() const {
        if (loops < 0) return std::numeric_limits<float>::infinity();
        return delay + duration * static_cast<float>(loops);
    }
    // A duration known before start (speed-based tweens only know theirs once started).
    float plannedDuration() const { return speedBased && !started ? 0 : fullDuration(); }

    // Places the tween at `time` seconds since it began, delay included; true once past its end.
    bool GotoTime(float time);
    // Advances by `dt` as a top-level tween, running callbacks; false once it should be dropped.
    bool Advance(float dt);
    void Kill(bool completeFirst);
    // Drops the callbacks (and a sequence's items) once the tween is over.
    virtual void Release();

protected:
    // First moment past the delay: capture the start value (and the duration from a speed).
    virtual void Startup() {}
    // `within` is the time inside loop `loopIndex`, already reversed for backward yoyo loops.
    virtual void ApplyLoopTime(int loopIndex, float within);
    virtual void ApplyEased(float /*t*/) {}
    // Runs the end callbacks (completion only when `completed`) after releasing them.
    void Finish(bool completed);
    float EasedAt(float within) const {
        return EvaluateEase(ease, duration > 0 ? within / duration : 1.0f);
    }
};

class SequenceCore : public TweenCore {
public:
    struct Item {
        float at = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };
    SequenceCore() { ease = Ease::Linear; }
    void Add(float at, std::shared_ptr<TweenCore> tween);
    void AddCallback(float at, std::function<void()> callback);
    std::vector<Item> items;
    float lastItemStart = 0;

    void Release() override;

protected:
    void ApplyLoopTime(int loopIndex, float within) override;

private:
    void FireCallbacks(float from, float to);
    int _lastLoop = -1;
    float _lastWithin = -1;
};

// Registers a new tween with the current world's runner.
void Register(const std::shared_ptr<TweenCore>& core);

}  // namespace engine::detail
