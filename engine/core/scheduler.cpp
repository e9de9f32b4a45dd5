/*
 * Holds suspended waits in queues by kind and owns the routines started through it. The frame
 * points empty a queue and resume what is due, and a resumed routine may enqueue new waits or stop
 * others meanwhile. Frames are therefore freed at once only when nothing is resuming; otherwise
 * they are flagged and left to Sweep.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/life.h"
#include "engine/core/log.h"

namespace engine {

namespace {
void LogFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an exception of unknown type");
    }
}
}  // namespace

Scheduler::~Scheduler() { _owned.clear(); }

void Scheduler::Start(Task<void> task, std::shared_ptr<LifeToken> owner) {
    // A routine that finished without suspending is never listed, so Sweep would not see its
    // error; it is logged here.
    if (task.done()) {
        if (task.failed()) LogFailure(task.error());
        return;
    }
    bool hasOwner = owner != nullptr;
    _owned.push_back({std::move(task), std::move(owner), hasOwner});
}

void Scheduler::StopOwnedBy(const LifeToken* owner) {
    if (!owner) return;
    if (_resumeDepth == 0) {
        std::erase_if(_owned, [owner](const Owned& o) { return o.owner.get() == owner; });
        // With no resume in progress, none of these frames can be executing, so they are destroyed
        // at once.
        return;
    }
    // A routine is running and may be one of these: stop them now, free them at the next sweep.
    for (Owned& o : _owned)
        if (o.owner.get() == owner && o.task.promise()) o.task.promise()->stopped = true;
}

size_t Scheduler::runningCount() const {
    // An empty task counts as done, so promise() is not null when it is dereferenced.
    return std::count_if(_owned.begin(), _owned.end(), [](const Owned& o) {
        return !o.task.done() && !o.task.promise()->stopped;
    });
}

void Scheduler::Enqueue(Wait* wait) {
    switch (wait->kind()) {
        case detail::WaitKind::Frame: _frame.PushBack(wait); break;
        case detail::WaitKind::Physics: _physics.PushBack(wait); break;
        case detail::WaitKind::EndOfFrame: _endOfFrame.PushBack(wait); break;
        case detail::WaitKind::Scaled:
        case detail::WaitKind::Real: _timers.PushBack(wait); break;
    }
}

void Scheduler::ResumeAll(IntrusiveList<Wait, detail::QueueLink>& queue) {
    // Waits added while these resume belong to the next round.
    IntrusiveList<Wait, detail::QueueLink> due;
    due.SpliceBack(queue);
    while (Wait* w = due.PopFront()) w->Resume(WaitResult::Completed);
}

void Scheduler::ResumeFrameWaits(long long frame, double time, double unscaledTime) {
    // Both queues are moved to a local list, frame waits first, so a routine that waits again
    // during the loop joins the member queues and is not visited twice.
    IntrusiveList<Wait, detail::QueueLink> candidates, later;
    candidates.SpliceBack(_frame);
    candidates.SpliceBack(_timers);
    while (Wait* w = candidates.PopFront()) {
        bool due;
        switch (w->kind()) {
            // A wait made in frame 5 stays put if this runs again for frame 5, and resumes in
            // frame 6.
            case detail::WaitKind::Frame: due = w->frame() < frame; break;
            case detail::WaitKind::Scaled: due = w->due() <= time; break;
            // Only Real waits get here, as the queues spliced above hold no physics or
            // end-of-frame waits.
            default: due = w->due() <= unscaledTime; break;
        }
        if (due)
            w->Resume(WaitResult::Completed);
        else
            later.PushBack(w);
    }
    // Keep the waiting ones ahead of those registered during this round.
    later.SpliceBack(_frame);
    later.SpliceBack(_timers);
    while (Wait* w = later.PopFront()) Enqueue(w);
}

void Scheduler::ResumePhysicsWaits() { ResumeAll(_physics); }

void Scheduler::ResumeEndOfFrameWaits() { ResumeAll(_endOfFrame); }

void Scheduler::Sweep() {
    // Destroying a coroutine that is not suspended is undefined behaviour, so nothing is freed
    // while one may be running.
    if (_resumeDepth > 0) return;
    std::vector<Owned> finished;
    for (auto it = _owned.begin(); it != _owned.end();) {
        // hasOwner tells a routine started without an owner, which runs until it finishes, from
        // one whose owner has died.
        bool ownerGone = it->hasOwner && !it->owner->alive;
        bool stopped = it->task.promise() && it->task.promise()->stopped;
        if (it->task.done() || ownerGone || stopped) {
            if (it->task.done() && it->task.failed()) LogFailure(it->task.error());
            finished.push_back(std::move(*it));
            it = _owned.erase(it);
        } else {
            ++it;
        }
    }
    // Destroyed here, after the list is consistent: a frame's destructors may start routines.
    finished.clear();
}

}  // namespace engine
