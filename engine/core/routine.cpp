/*
 * Carries a routine from suspension to resumption. A wait that is not ready joins a scheduler
 * queue and, if it has a token, that token's list; whichever fires first calls Resume. WhenAll and
 * WaitUntil are routines built on these waits.
 */
#include "engine/core/routine.h"

#include <cassert>

#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace engine {

Wait::Wait(detail::WaitKind kind, double seconds, const CancellationToken* token)
    : _kind(kind), _seconds(seconds), _token(token ? token->state() : nullptr) {}

bool Wait::await_ready() const {
    if (_token && _token->cancelled) {
        const_cast<Wait*>(this)->_result = WaitResult::Cancelled;
        return true;
    }
    // Only timed waits can pass straight through; the other kinds carry 0 seconds and must still
    // suspend.
    bool timed = _kind == detail::WaitKind::Scaled || _kind == detail::WaitKind::Real;
    return timed && _seconds <= 0;
}

void Wait::Suspend(std::coroutine_handle<> h, detail::PromiseBase* promise) {
    _handle = h;
    _promise = promise;
    World* world = World::current();
    assert(world && "routines wait inside a world");
    const TimeState& t = world->time();
    _frame = t.frameCount;
    _due = (_kind == detail::WaitKind::Real ? t.unscaledTime : t.time) + _seconds;
    world->scheduler().Enqueue(this);
    if (_token) _token->waits.PushBack(this);
}

void Wait::Resume(WaitResult result) {
    // Leaves both lists first, so the other side cannot resume it again. The Wait lives in the
    // coroutine's frame, so no member is touched after resume().
    static_cast<detail::QueueLink*>(this)->Unlink();
    static_cast<detail::TokenLink*>(this)->Unlink();
    _result = result;
    if (_promise && _promise->IsStopped()) return;
    Scheduler& scheduler = World::current()->scheduler();
    ++scheduler._resumeDepth;
    _handle.resume();
    --scheduler._resumeDepth;
}

void CancellationSource::Cancel() {
    // Set before the loop, so a resumed routine that waits on this token again does not suspend
    // and rejoin the list.
    _state->cancelled = true;
    while (Wait* w = _state->waits.PopFront()) w->Resume(WaitResult::Cancelled);
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    for (auto& task : tasks) co_await task;
}

Task<WaitResult> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    while (!condition()) {
        // Kept out of the condition (see the compiler trap in routine.h).
        WaitResult result = co_await NextFrame(&token);
        if (result == WaitResult::Cancelled) co_return WaitResult::Cancelled;
    }
    co_return WaitResult::Completed;
}

}  // namespace engine
