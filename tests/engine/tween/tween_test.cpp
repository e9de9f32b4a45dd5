/*
 * Checks tweens, which move a value from its current state to a target over time, and sequences,
 * which arrange tweens, pauses and callbacks on one time line. A test creates a tween through a
 * getter and a setter, shapes it with chained calls, and steps a World, whose frames advance it.
 * The values written, the callbacks run and the state of the handle are then compared with figures
 * worked out from the step length. The later tests cover coroutines, empty handles, nesting and
 * the release of finished tweens.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween_core.h"

using namespace engine;

namespace {

struct TweenWorld {
    World world;
    // Steps until `done` or `maxFrames`; returns the simulated seconds stepped.
    float StepUntil(const std::function<bool()>& done, float dt, int maxFrames = 1000) {
        float seconds = 0;
        for (int i = 0; i < maxFrames && !done(); ++i) {
            world.Step(dt);
            seconds += dt;
        }
        return seconds;
    }
};

TEST(TweenEase, EndsMeetAndShapesDiffer) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                   Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
                   Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
        // A small tolerance, since the sine and back curves need not hit their ends exactly in
        // floating point.
        EXPECT_NEAR(EvaluateEase(e, 0), 0, 1e-5) << static_cast<int>(e);
        EXPECT_NEAR(EvaluateEase(e, 1), 1, 1e-5) << static_cast<int>(e);
    }
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InCubic is 0.5 cubed = 0.125, and InOutQuad at 0.25
    // is 2 * 0.25 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);  // pulls back before leaving
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Tween, SpeedBasedFadeLastsDistanceOverSpeed) {
    TweenWorld w;
    float alpha = 0;
    bool completed = false;
    // With SetSpeedBased the last argument is a speed and not a duration: a distance of 0.3 at 2
    // per second takes 0.15 s.
    Tween t = To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.3f, 2.0f)
                  .SetSpeedBased()
                  .OnComplete([&] { completed = true; });
    float lasted = w.StepUntil([&] { return completed; }, 0.01f);
    // Completion is seen at the end of a step, so the measured time may be one step of 0.01 too
    // long.
    EXPECT_NEAR(lasted, 0.15f, 0.011f);
    EXPECT_FLOAT_EQ(alpha, 0.3f);
    EXPECT_NEAR(t.Duration(), 0.15f, 1e-5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
}

TEST(Tween, StartValueIsTakenWhenItStartsAfterItsDelay) {
    TweenWorld w;
    float v = 0;
    To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    v = 4;  // changed before the delay ends: the tween starts from here
    // These five steps use up the delay, during which the setter must not change the value.
    for (int i = 0; i < 5; ++i) w.world.Step(0.1f);
    EXPECT_FLOAT_EQ(v, 4);
    for (int i = 0; i < 5; ++i) w.world.Step(0.1f);
    // Half of the second has passed: 4 + 0.5 * (10 - 4) = 7. A start value read at creation would
    // give 5.
    EXPECT_NEAR(v, 7, 1e-4);
}

TEST(Tween, OutBackOvershootsThenSettles) {
    TweenWorld w;
    float v = 0, peak = 0;
    Tween t = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f).SetEase(Ease::OutBack);
    w.StepUntil(
        [&] {
            // The condition doubles as the sampler, because the overshoot happens in the middle
            // and is gone by the end.
            peak = std::max(peak, v);
            return !t.IsActive();
        },
        0.01f);
    EXPECT_GT(peak, 1.05f);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST(Tween, KilledTweenStopsWhereItIs) {
    TweenWorld w;
    Vector3 p;
    bool completed = false, killed = false;
    Tween t = To([&] { return p; }, [&](Vector3 x) { p = x; }, Vector3(10, 0, 0), 1.0f)
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { completed = true; })
                  .OnKill([&] { killed = true; });
    for (int i = 0; i < 4; ++i) w.world.Step(0.1f);
    // Kill leaves the value where four linear steps brought it, at 4 of 10. It runs OnKill but not
    // OnComplete.
    t.Kill();
    Vector3 at = p;
    for (int i = 0; i < 10; ++i) w.world.Step(0.1f);
    EXPECT_NEAR(at.x, 4, 1e-4);
    EXPECT_EQ(p, at);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
}

TEST(Tween, KillWithCompleteJumpsToTheEnd) {
    TweenWorld w;
    float v = 0;
    bool completed = false;
    Tween t = To([&] { return v; }, [&](float x) { v = x; }, 5.0f, 1.0f).OnComplete([&] {
        completed = true;
    });
    w.world.Step(0.1f);
    // With true, the end value is written and OnComplete runs inside this call, without another
    // step.
    t.Kill(true);
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_TRUE(completed);
}

TEST(Tween, RealTimeIgnoresTheTimeScale) {
    TweenWorld w;
    float game = 0, real = 0;
    To([&] { return game; }, [&](float x) { game = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    To([&] { return real; }, [&](float x) { real = x; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetRealTime();
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i) w.world.Step(0.1f);
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_NEAR(real, 0.5f, 1e-4);
    // At half speed five steps add 5 * 0.1 * 0.5 = 0.25 to the game tween, which had not moved.
    // The real-time tween gains its second half and ends.
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 5; ++i) w.world.Step(0.1f);
    EXPECT_NEAR(game, 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

struct LoopCase {
    LoopType type;
    // A negative number repeats without end.
    int loops;
    float at;
    float expected;
};

TEST(Tween, LoopsRestartAndYoyo) {
    // Linear 0 -> 1 over 1 s, sampled at `at` seconds.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 1.5f, 0.5f},    {LoopType::Restart, 2, 2.5f, 1.0f},
        {LoopType::Yoyo, 2, 1.25f, 0.75f},     {LoopType::Yoyo, 2, 3.0f, 0.0f},
        {LoopType::Yoyo, 3, 3.5f, 1.0f},       {LoopType::Yoyo, -1, 10.25f, 0.25f},
        {LoopType::Restart, -1, 7.75f, 0.75f},
    };
    // Restart shows the fraction of the current round. Yoyo runs odd rounds backwards, counting
    // from 0, so at 1.25 it shows 1 - 0.25 = 0.75 and at 10.25 it is going forwards again. Once
    // finished, the value stays at the end of the last round: 0 after two yoyo rounds and 1 after
    // three.
    for (const LoopCase& c : cases) {
        TweenWorld w;
        float v = 0;
        Tween t = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type);
        // Rounded and not cut off, because the quotient of two floats may fall just below the
        // whole number and lose a frame.
        int frames = static_cast<int>(std::lround(c.at / 0.05f));
        for (int i = 0; i < frames; ++i) w.world.Step(0.05f);
        EXPECT_NEAR(v, c.expected, 1e-3)
            << static_cast<int>(c.type) << " " << c.loops << " @" << c.at;
        // Each round lasts a second, so a finite tween is active while fewer seconds than rounds
        // have passed.
        EXPECT_EQ(t.IsActive(), c.loops < 0 || c.at < static_cast<float>(c.loops))
            << c.loops << " @" << c.at;
    }
}

TEST(Sequence, RunsTweensIntervalsAndCallbacksInOrder) {
    TweenWorld w;
    std::vector<std::string> log;
    float a = 0, b = 0;
    Sequence s = NewSequence();
    // Append starts after what is already there, and Join starts together with the item appended
    // before it. Both tweens therefore start at 0, "a" ends at 0.2 and "b" at 0.4, and the
    // interval runs to 0.7. InsertCallback takes a time from the start of the sequence, so "at
    // 0.1" runs second although it is added last.
    s.AppendCallback([&] { log.push_back("start"); })
        .Append(To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.2f).OnComplete([&] {
            log.push_back("a done");
        }))
        .Join(To([&] { return b; }, [&](float x) { b = x; }, 2.0f, 0.4f))
        .AppendCallback([&] { log.push_back("after b"); })
        .AppendInterval(0.3f)
        .AppendCallback([&] { log.push_back("end"); })
        .InsertCallback(0.1f, [&] { log.push_back("at 0.1"); })
        .OnComplete([&] { log.push_back("complete"); });
    float lasted = w.StepUntil([&] { return !s.IsActive(); }, 0.02f);
    EXPECT_EQ(
        log, (std::vector<std::string>{"start", "at 0.1", "a done", "after b", "end", "complete"}));
    EXPECT_NEAR(lasted, 0.7f, 0.021f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 2);
}

TEST(Sequence, LaterItemOnTheSamePropertyWaitsForItsTurn) {
    TweenWorld w;
    float v = 0;
    Sequence s = NewSequence();
    // The second tween has to read its start value when its turn comes at 0.5, when v is 10. Read
    // at creation it would be 0, and v would be 0 instead of 5 at 0.75.
    s.Append(To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 0.5f).SetEase(Ease::Linear))
        .Append(To([&] { return v; }, [&](float x) { v = x; }, 0.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Restart);
    for (int i = 0; i < 5; ++i) w.world.Step(0.05f);
    EXPECT_NEAR(v, 5, 1e-3);
    for (int i = 0; i < 10; ++i) w.world.Step(0.05f);  // t = 0.75: second half
    EXPECT_NEAR(v, 5, 1e-3);
    for (int i = 0; i < 10; ++i) w.world.Step(0.05f);  // t = 1.25: second loop, first half
    EXPECT_NEAR(v, 5, 1e-3);
}

TEST(Tween, LinkedTweenDiesWithItsObject) {
    TweenWorld w;
    GameObject* go = w.world.CreateGameObject("target");
    bool completed = false;
    Tween t = Scale(go->transform(), 2.0f, 1.0f).OnComplete([&] { completed = true; });
    w.world.Step(0.1f);
    EXPECT_GT(go->transform().localScale().x, 1.0f);
    w.world.Destroy(go);
    // The object is gone after this, so the checks below use the handle and no longer touch the
    // pointer.
    w.world.Step(0.1f);  // destroyed at the end of this frame
    w.world.Step(0.1f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    // The linked tween must also leave the list of active ones, not just report itself inactive.
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST(Tween, KillTweensOfTargetAndRelativeMoves) {
    TweenWorld w;
    GameObject* go = w.world.CreateGameObject("pointer");
    go->transform().SetLocalPosition({1, 2, 0});
    Tween t = LocalMove(go->transform(), {0, 70, 0}, 0.5f).SetRelative().SetEase(Ease::Linear);
    for (int i = 0; i < 10; ++i) w.world.Step(0.05f);
    // A relative target is added to the start position: 2 + 70 = 72.
    EXPECT_EQ(go->transform().localPosition(), Vector3(1, 72, 0));
    Tween s = Scale(go->transform(), 3.0f, 1.0f);
    // Tweens are found by the address of what they move. The move has already finished, so one
    // tween, the scale, is killed.
    EXPECT_EQ(KillTweensOf(&go->transform()), 1);
    EXPECT_FALSE(s.IsActive());
}

TEST(Tween, IntegerTweenPassesRoundedValues) {
    TweenWorld w;
    std::vector<int> seen;
    int value = 0;
    To([&] { return value; },
       [&](int x) {
           value = x;
           seen.push_back(x);
       },
       10, 1.0f)
        .SetEase(Ease::Linear);
    // The exact values are 2.5, 5, 7.5 and 10, and 7.5 goes up to 8. The setter runs once a step
    // and is not called for the start value.
    for (int i = 0; i < 4; ++i) w.world.Step(0.25f);
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 8, 10}));  // 2.5 rounds to even
}

TEST(Tween, JumpArcsAndLands) {
    TweenWorld w;
    Vector3 p;
    float highest = 0;
    Tween t = Jump([&] { return p; }, [&](Vector3 x) { p = x; }, Vector3(4, 0, 0), 2.0f, 1, 1.0f)
                  .SetEase(Ease::Linear);
    w.StepUntil(
        [&] {
            highest = std::max(highest, p.y);
            return !t.IsActive();
        },
        0.05f);
    // The top of a single jump lies halfway, at 0.5 s, which the tenth step of 0.05 hits, so the
    // full height of 2 is sampled.
    EXPECT_NEAR(highest, 2.0f, 1e-3);
    EXPECT_EQ(p, Vector3(4, 0, 0));
}

// The coroutine keeps the pointers across its wait, so the value and the log must outlive the
// task.
Task<void> FadeThenNote(float* v, std::vector<std::string>* log) {
    co_await To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.2f).AwaitCompletion();
    log->push_back("faded " + std::to_string(*v).substr(0, 3));
}

TEST(Tween, AwaitableFromRoutines) {
    TweenWorld w;
    float v = 0;
    std::vector<std::string> log;
    Task<void> task = FadeThenNote(&v, &log);
    // Three steps make 0.15 s of 0.2, so the coroutine must still be waiting.
    for (int i = 0; i < 3; ++i) w.world.Step(0.05f);
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < 2; ++i) w.world.Step(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"faded 1.0"}));
    EXPECT_TRUE(task.done());
}

TEST(Tween, EmptyHandleIsHarmless) {
    Tween t;
    t.Kill();
    // Setters on an empty handle do nothing and can still be chained.
    t.SetEase(Ease::Linear).SetDelay(1);
    EXPECT_FALSE(t.IsActive());
    // The awaited result is already done, so a routine waiting on an empty handle would not hang.
    EXPECT_TRUE(t.AwaitCompletion().done());
}

}  // namespace

namespace {

TEST(Tween, DelayedCallsAndPauses) {
    TweenWorld w;
    int calls = 0;
    DelayedCall(0.2f, [&] { ++calls; });
    float v = 0;
    Tween t = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.4f).SetEase(Ease::Linear);
    for (int i = 0; i < 2; ++i) w.world.Step(0.1f);
    t.Pause();
    // The pause holds this one tween at 0.2 of 0.4 s, which is 0.5. The delayed call is not
    // affected, and it runs once however long the world goes on.
    for (int i = 0; i < 3; ++i) w.world.Step(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(v, 0.5f, 1e-4);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    for (int i = 0; i < 2; ++i) w.world.Step(0.1f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(t.IsComplete());
}

TEST(Sequence, YoyoLoopsReplayCallbacksBothWaysAndNestedSequencesRun) {
    TweenWorld w;
    std::vector<std::string> log;
    float v = 0;
    Sequence inner = NewSequence();
    inner.Append(To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("inner end"); });
    Sequence outer = NewSequence();
    // One round lasts 0.3 s: the interval up to 0.1, then "mid", then the inner sequence. The
    // second round runs back from 0.3 to 0.6 s and takes v to 0 again, and the forty steps cover
    // 0.8 s.
    outer.AppendInterval(0.1f)
        .AppendCallback([&] { log.push_back("mid"); })
        .Append(inner)
        .SetLoops(2, LoopType::Yoyo);
    for (int i = 0; i < 40; ++i) w.world.Step(0.02f);
    // Forwards: mid, inner end at the turning point; backwards mid is crossed again.
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "inner end", "mid"}));
    EXPECT_NEAR(v, 0.0f, 1e-4);
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace

namespace {

// A callback that holds its own tween's handle must not keep the tween alive for ever (the
// leak checker of the test build would report it).
TEST(Tween, CallbacksHoldingTheirOwnHandleAreReleasedAtTheEnd) {
    TweenWorld w;
    float v = 0;
    // Weak pointers watch the tweens without owning them, so they expire once nothing else holds a
    // tween.
    std::weak_ptr<detail::TweenCore> done, killed, sequence, child;
    {
        Tween a = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f);
        a.OnComplete([a] { EXPECT_TRUE(a.IsComplete()); });
        done = a.core();
        Tween b = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 5.0f);
        b.OnKill([b] { EXPECT_FALSE(b.IsActive()); });
        killed = b.core();
        // Lasting 5 seconds, this tween would not end within the steps below, so its release has
        // to come from Kill.
        b.Kill();
        Sequence s = NewSequence();
        Tween c = To([&] { return v; }, [&](float x) { v = x; }, 2.0f, 0.1f);
        // This closes a ring: the callback of c holds the sequence, and the sequence holds c once
        // it is appended. Ending the sequence has to break it.
        c.OnComplete([s] {});
        s.Append(c).AppendCallback([s] {});
        sequence = s.core();
        child = c.core();
    }
    // The handles above are out of scope by now. Half a second is enough for the 0.1 s tween and
    // the sequence to end.
    for (int i = 0; i < 10; ++i) w.world.Step(0.05f);
    EXPECT_TRUE(done.expired());
    EXPECT_TRUE(killed.expired());
    EXPECT_TRUE(sequence.expired());
    EXPECT_TRUE(child.expired());
}

TEST(Sequence, KillingASequenceKillsWhatItHolds) {
    TweenWorld w;
    float v = 0;
    Tween inner = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    Sequence s = NewSequence();
    // From here on the sequence drives the tween, so stopping the sequence has to end the tween
    // too, even though the test still holds its handle.
    s.Append(inner);
    w.world.Step(0.1f);
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    float at = v;
    w.world.Step(0.1f);
    EXPECT_FLOAT_EQ(v, at);
}

}  // namespace
