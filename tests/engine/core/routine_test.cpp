/*
 * Exercises coroutine tasks against a World that the tests step by hand. A task runs at once up to
 * its first unfinished wait, and World::Step then resumes it in the phase and frame that the wait
 * names. The routines report through pointers to journals, counters and results that belong to the
 * test, so those must live as long as a routine can still run. Later tests cover what ends a wait
 * early or ends the whole routine: cancellation, exceptions, a destroyed owner and a routine that
 * stops itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "recorder.h"

using engine::CancellationSource;
using engine::Task;
using engine::WaitResult;
using engine::World;
using test::Journal;

namespace {

// The label is taken by value so that it lives in the coroutine frame; a reference to a temporary
// would dangle after the first suspension. The wait comes as a function so that it is created
// inside the running routine, right where it is awaited.
Task<void> Note(Journal* j, std::string label, engine::Wait (*wait)()) {
    j->push_back(label + ".begin");
    co_await wait();
    j->push_back(label + ".resumed");
}

engine::Wait NextFrameWait() { return engine::NextFrame(); }
engine::Wait PhysicsWait() { return engine::NextPhysicsStep(); }
engine::Wait EndOfFrameWait() { return engine::EndOfFrame(); }

// A frame with each phase marked in the journal, so resumptions can be placed between them.
struct MarkedWorld {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    MarkedWorld() {
        test::Recorder* r = test::AddRecorder(world.CreateGameObject("frame"), j, "frame");
        r->recordSteps = true;
        // The handlers capture this, so a MarkedWorld must stay at the address where it was built.
        world.physicsStepEvent.Subscribe([this](float) { j.push_back("physics"); });
        world.lateUpdateEvent.Subscribe([this] { j.push_back("late"); });
        // Uses up the one-time Awake, OnEnable and Start entries, so that after the clear a test
        // sees only what repeats in a frame.
        world.Step(0.0f);
        j.clear();
    }
};

TEST(Routine, EachWaitResumesAtItsPointOfTheFrame) {
    MarkedWorld m;
    Task<void> frame = Note(&m.j, "frame", NextFrameWait);
    Task<void> physics = Note(&m.j, "physics", PhysicsWait);
    Task<void> end = Note(&m.j, "end", EndOfFrameWait);
    // Drops the three ".begin" entries, which were already written during the calls above.
    m.j.clear();
    m.world.Step(0.02f);
    EXPECT_EQ(m.j, (Journal{"frame.FixedUpdate", "physics", "physics.resumed", "frame.Update",
                            "frame.resumed", "frame.LateUpdate", "late", "end.resumed"}));
    EXPECT_TRUE(frame.done() && physics.done() && end.done());
}

// Each pass suspends once, so the note is written in the frame of the last wait; with zero frames
// it would be written during the call itself.
Task<void> WaitFramesThenNote(Journal* j, int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    j->push_back("after " + std::to_string(engine::Time::frameCount()));
}

TEST(Routine, NextFrameNeverResumesInTheFrameItWasAskedIn) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    world.Step(0.0f);  // frame 0
    Task<void> t = WaitFramesThenNote(&j, 2);
    world.Step(0.0f);
    EXPECT_TRUE(j.empty());
    world.Step(0.0f);
    // The first wait ends in the second Step, which writes nothing, and the second wait ends in
    // the third Step, where the frame count reads 3.
    EXPECT_EQ(j, (Journal{"after 3"}));
}

// Both kinds of sleep record the unscaled time, so that their ends can be compared on one clock.
Task<void> Sleep(double* finishedAt, double seconds, bool real) {
    if (real)
        co_await engine::RealSeconds(seconds);
    else
        co_await engine::Seconds(seconds);
    *finishedAt = engine::Time::unscaledTime();
}

TEST(Routine, ScaledAndRealSecondsFollowTheirClocks) {
    World world;
    engine::Time::SetTimeScale(0.5f);
    // -1 marks a sleep that has not ended, since 0 is a real result for the zero wait.
    double scaledDone = -1, realDone = -1, zeroDone = -1;
    Task<void> scaled = Sleep(&scaledDone, 0.25, false);
    Task<void> real = Sleep(&realDone, 0.25, true);
    Task<void> zero = Sleep(&zeroDone, 0.0, false);
    EXPECT_EQ(zeroDone, 0.0) << "a zero wait completes at once";
    // A step of 0.0625 is a power of two, so the sums stay exact. Real time reaches 0.25 after 4
    // steps; scaled time gains 0.03125 a step and needs 8 steps, which is 0.5 of unscaled time.
    for (int i = 0; i < 20; ++i) world.Step(0.0625f);
    EXPECT_DOUBLE_EQ(realDone, 0.25);
    EXPECT_DOUBLE_EQ(scaledDone, 0.5) << "half speed takes twice as long";
}

Task<int> Answer(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    co_return 42;
}

// Throwing after a suspension means the exception arises during a Step, when the call that made
// the task has long returned; the task has to carry it to whoever awaits it.
Task<int> Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("sunk");
}

Task<void> AwaitResults(Journal* j) {
    int value = co_await Answer(1);
    j->push_back("value " + std::to_string(value));
    try {
        co_await Throws();
    } catch (const std::runtime_error& e) {
        j->push_back(std::string("caught ") + e.what());
    }
}

TEST(Routine, ResultsAndExceptionsReachTheAwaitingRoutine) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    Task<void> t = AwaitResults(&j);
    // Answer needs one frame and Throws one more, so four steps leave room to spare.
    for (int i = 0; i < 4; ++i) world.Step(0.0f);
    EXPECT_TRUE(t.done());
    // The exception was caught inside the routine, so the outer task ends normally.
    EXPECT_FALSE(t.failed());
    EXPECT_EQ(j, (Journal{"value 42", "caught sunk"}));
}

Task<void> AllOf(Journal* j) {
    std::vector<Task<void>> tasks;
    // Both tasks start as they are created, before WhenAll sees them. The slower one comes first,
    // so waiting for them in turn would show up in the journal as a different order or later
    // frames.
    tasks.push_back(WaitFramesThenNote(j, 3));
    tasks.push_back(WaitFramesThenNote(j, 1));
    co_await engine::WhenAll(std::move(tasks));
    j->push_back("all " + std::to_string(engine::Time::frameCount()));
}

TEST(Routine, WhenAllWaitsForTheSlowestWhileAllRunTogether) {
    Journal j;  // outlives the world, which journals its teardown
    World world;
    world.Step(0.0f);
    Task<void> t = AllOf(&j);
    for (int i = 0; i < 4; ++i) world.Step(0.0f);
    // One Step came before the start, so the one-frame task notes 2, the three-frame task notes 4,
    // and WhenAll resumes in that same frame.
    EXPECT_EQ(j, (Journal{"after 2", "after 4", "all 4"}));
}

// The token is a by-value parameter kept in the coroutine frame, so its address stays valid for
// the whole wait.
Task<void> CancellableSleep(WaitResult* out, engine::CancellationToken token) {
    *out = co_await engine::Seconds(10, &token);
}

TEST(Routine, CancellationEndsAWaitWithCancelled) {
    World world;
    CancellationSource source;
    // Each result starts as the opposite of what is expected, so one that is never written fails
    // the test.
    WaitResult first = WaitResult::Completed, second = WaitResult::Completed;
    Task<void> t = CancellableSleep(&first, source.token());
    world.Step(0.1f);
    EXPECT_FALSE(t.done());
    source.Cancel();
    EXPECT_TRUE(t.done()) << "cancellation resumes the wait at once";
    EXPECT_EQ(first, WaitResult::Cancelled);
    Task<void> late = CancellableSleep(&second, source.token());
    EXPECT_TRUE(late.done()) << "a cancelled token never waits";
    EXPECT_EQ(second, WaitResult::Cancelled);
    WaitResult third = WaitResult::Cancelled;
    CancellationSource unused;
    Task<void> completes = CancellableSleep(&third, unused.token());
    // A hundred steps add up to about 10 seconds; the extra one makes up for 0.1 not being exact
    // in binary.
    for (int i = 0; i < 101; ++i) world.Step(0.1f);
    EXPECT_EQ(third, WaitResult::Completed);
}

// Shows that a coroutine frame was destroyed: Forever never returns, so its local Flag can only go
// when the frame itself does.
struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
};

Task<void> Forever(int* ticks, bool* frameDestroyed) {
    Flag flag{frameDestroyed};
    for (;;) {
        co_await engine::NextFrame();
        ++*ticks;
    }
}

TEST(Routine, OwnedRoutineEndsWithItsOwner) {
    World world;
    engine::GameObject* go = world.CreateGameObject("owner");
    auto* owner = go->AddComponent<engine::Component>();
    int ticks = 0;
    bool destroyed = false;
    // The task is handed over and the test keeps no handle, so only the owner decides how long it
    // runs.
    owner->StartRoutine(Forever(&ticks, &destroyed));
    for (int i = 0; i < 3; ++i) world.Step(0.0f);
    EXPECT_EQ(ticks, 3);
    world.Destroy(go);
    world.Step(0.0f);
    EXPECT_TRUE(destroyed);
    // Read after the Step that follows Destroy, so a last tick in that frame would not count as a
    // failure; only later ticks would.
    int before = ticks;
    world.Step(0.0f);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

Task<void> StopsItself(engine::Component* owner, int* ticks) {
    co_await engine::NextFrame();
    ++*ticks;
    // The routine being stopped is the one running. Control comes back here and goes on to the
    // next wait, from which it is never resumed, so ticks stays at 1.
    owner->StopAllRoutines();
    co_await engine::NextFrame();
    ++*ticks;
}

TEST(Routine, ARoutineCanStopItsOwnersRoutines) {
    World world;
    auto* owner = world.CreateGameObject("owner")->AddComponent<engine::Component>();
    int ticks = 0;
    owner->StartRoutine(StopsItself(owner, &ticks));
    for (int i = 0; i < 4; ++i) world.Step(0.0f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

Task<void> FailsLater() {
    co_await engine::NextFrame();
    throw std::runtime_error("broken rigging");
}

TEST(Routine, AnUnawaitedExceptionIsLoggedAsAnError) {
    World world;
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    engine::Log::SetStderrEnabled(false);
    // Nobody awaits this task, so the log is the only place where its exception can appear.
    world.CreateGameObject("owner")->AddComponent<engine::Component>()->StartRoutine(FailsLater());
    for (int i = 0; i < 2; ++i) world.Step(0.0f);
    // Logging is restored before the assertions because a failing ASSERT returns at once, which
    // would leave behind a sink that refers to a destroyed vector.
    engine::Log::SetStderrEnabled(true);
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken rigging"), std::string::npos);
}
}  // namespace

namespace {
// The flag goes in by pointer so that each check reads its current value, while the token is
// copied into the routine.
Task<void> UntilFlag(const bool* flag, WaitResult* result, engine::CancellationToken token) {
    *result = co_await engine::WaitUntil([flag] { return *flag; }, token);
}

TEST(Routine, WaitUntilChecksOncePerFrameAndCanBeCancelled) {
    World world;
    bool flag = false;
    WaitResult first = WaitResult::Cancelled, second = WaitResult::Completed;
    CancellationSource source;
    // The empty token belongs to no source, so nothing can cancel this wait.
    Task<void> a = UntilFlag(&flag, &first, {});
    Task<void> b = UntilFlag(&flag, &second, source.token());
    world.Step(0.0f);
    EXPECT_FALSE(a.done());
    source.Cancel();
    // Cancel resumes the wait itself, without another Step, although the flag is still false.
    EXPECT_TRUE(b.done());
    EXPECT_EQ(second, WaitResult::Cancelled);
    flag = true;
    EXPECT_FALSE(a.done()) << "the condition is read in the routine phase";
    world.Step(0.0f);
    EXPECT_TRUE(a.done());
    EXPECT_EQ(first, WaitResult::Completed);
}
}  // namespace
