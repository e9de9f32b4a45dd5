// Routines: C++20 coroutines resumed only on the main thread, at fixed points of the frame.
//
//   Task<T>          a routine that yields a T; it starts at once and runs to its first wait.
//                    `co_await task` waits for it and gives its result, or rethrows its exception.
//   NextFrame()      resumes in the routine phase of the next frame.
//   NextPhysicsStep  resumes after the next fixed step (and its physics hook).
//   EndOfFrame()     resumes at the end-of-frame point, before deferred destruction.
//   Seconds(s)       resumes once s seconds of scaled time have passed (s <= 0: at once).
//   RealSeconds(s)   the same on unscaled time.
//   WhenAll(tasks)   waits for every task; the first exception among them is rethrown.
//   WaitUntil(f)     resumes in the first routine phase where f() holds.
//
// Every wait takes an optional CancellationToken and gives WaitResult::Cancelled when the
// token is cancelled first (resumed synchronously inside Cancel()).
// Routines started through Component::StartRoutine end when the component is destroyed.
//
// Compiler trap (g++ 12): never co_await a temporary inside an `if`, `while` or `switch`
// condition, e.g. `if (co_await NextFrame(&t) == WaitResult::Cancelled)`: the coroutine is
// resumed at a wrong address and crashes. Bind the result first:
// `WaitResult r = co_await NextFrame(&t); if (r == ...)`.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/intrusive_list.h"

namespace engine {

enum class WaitResult { Completed, Cancelled };

namespace detail {
struct QueueLink : ListNode {};
struct TokenLink : ListNode {};

// Shared by every promise so a wait can tell whether the routine it belongs to was stopped.
struct PromiseBase {
    PromiseBase* parent = nullptr;  // the routine awaiting this one, once awaited
    bool stopped = false;           // set on the outermost routine when its owner stops it
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool done = false;

    bool IsStopped() const {
        for (const PromiseBase* p = this; p; p = p->parent)
            if (p->stopped) return true;
        return false;
    }
};

enum class WaitKind { Frame, Physics, EndOfFrame, Scaled, Real };
}  // namespace detail

class CancellationToken;

// A suspended routine's place in one of the scheduler's queues (and its token's list).
class Wait : public detail::QueueLink, public detail::TokenLink {
public:
    Wait(detail::WaitKind kind, double seconds, const CancellationToken* token);
    Wait(const Wait&) = delete;

    bool await_ready() const;
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Suspend(h, &h.promise());
    }
    WaitResult await_resume() const { return _result; }

    // Called by the scheduler or the token.
    void Resume(WaitResult result);
    detail::WaitKind kind() const { return _kind; }
    double due() const { return _due; }
    long long frame() const { return _frame; }

private:
    void Suspend(std::coroutine_handle<> h, detail::PromiseBase* promise);

    detail::WaitKind _kind;
    double _seconds;
    double _due = 0;
    long long _frame = 0;
    std::shared_ptr<struct CancelState> _token;
    std::coroutine_handle<> _handle;
    detail::PromiseBase* _promise = nullptr;
    WaitResult _result = WaitResult::Completed;
};

struct CancelState {
    bool cancelled = false;
    IntrusiveList<Wait, detail::TokenLink> waits;
};

// Handed to waits; cancelled through its CancellationSource.
class CancellationToken {
public:
    CancellationToken() = default;
    bool isCancelled() const { return _state && _state->cancelled; }
    const std::shared_ptr<CancelState>& state() const { return _state; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<CancelState> s) : _state(std::move(s)) {}
    std::shared_ptr<CancelState> _state;
};

class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<CancelState>()) {}
    CancellationToken token() const { return CancellationToken(_state); }
    bool isCancelled() const { return _state->cancelled; }
    // Ends every wait on this token with WaitResult::Cancelled, resuming them now, in order.
    void Cancel();

private:
    std::shared_ptr<CancelState> _state;
};

inline Wait NextFrame(const CancellationToken* token = nullptr) {
    return Wait(detail::WaitKind::Frame, 0, token);
}
inline Wait NextPhysicsStep(const CancellationToken* token = nullptr) {
    return Wait(detail::WaitKind::Physics, 0, token);
}
inline Wait EndOfFrame(const CancellationToken* token = nullptr) {
    return Wait(detail::WaitKind::EndOfFrame, 0, token);
}
inline Wait Seconds(double seconds, const CancellationToken* token = nullptr) {
    return Wait(detail::WaitKind::Scaled, seconds, token);
}
inline Wait RealSeconds(double seconds, const CancellationToken* token = nullptr) {
    return Wait(detail::WaitKind::Real, seconds, token);
}

namespace detail {
// Where a finished routine keeps what it returned.
template <class T>
struct ResultSlot {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T Take() { return std::move(*value); }
};
template <>
struct ResultSlot<void> {
    void return_void() {}
    void Take() {}
};
}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::ResultSlot<T> {
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return FinalAwaiter{}; }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& o) noexcept : _h(std::exchange(o._h, nullptr)) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = std::exchange(o._h, nullptr);
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool valid() const { return bool(_h); }
    bool done() const { return !_h || _h.promise().done; }
    bool failed() const { return _h && _h.promise().error; }
    std::exception_ptr error() const { return _h ? _h.promise().error : nullptr; }
    detail::PromiseBase* promise() const { return _h ? &_h.promise() : nullptr; }
    // The result of a finished task (rethrows its exception).
    T result() {
        if constexpr (std::is_void_v<T>) {
            if (!_h) return;  // an empty task counts as done
        }
        if (_h.promise().error) std::rethrow_exception(_h.promise().error);
        return _h.promise().Take();
    }

    bool await_ready() const { return done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        _h.promise().continuation = awaiting;
        _h.promise().parent = &awaiting.promise();
    }
    T await_resume() { return result(); }

private:
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
            h.promise().done = true;
            if (h.promise().continuation) return h.promise().continuation;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    explicit Task(std::coroutine_handle<promise_type> h) : _h(h) {}
    void Reset() {
        if (_h) _h.destroy();
        _h = nullptr;
    }
    std::coroutine_handle<promise_type> _h;
};

// Waits for every task; they already run side by side, since tasks start at once.
Task<void> WhenAll(std::vector<Task<void>> tasks);

// Checks once per frame (first at once) until the condition holds.
Task<WaitResult> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

}  // namespace engine
