// The world's routine scheduler: the queues of suspended waits and the routines it owns.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

struct LifeToken;

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    ~Scheduler();

    // Takes over a started routine; it is dropped (its frame destroyed) when it finishes, when
    // `owner` dies, or on StopOwnedBy(owner). An exception it ends with is logged as an error.
    void Start(Task<void> task, std::shared_ptr<LifeToken> owner);
    void StopOwnedBy(const LifeToken* owner);
    size_t runningCount() const;

    void Enqueue(Wait* wait);

    // Frame points, called by the world.
    void ResumeFrameWaits(long long frame, double time, double unscaledTime);
    void ResumePhysicsWaits();
    void ResumeEndOfFrameWaits();
    // Drops finished routines and routines of dead owners; never called while a routine runs.
    void Sweep();

    bool resuming() const { return _resumeDepth > 0; }

private:
    friend class Wait;
    struct Owned {
        Task<void> task;
        std::shared_ptr<LifeToken> owner;
        bool hasOwner = false;
    };
    void ResumeAll(IntrusiveList<Wait, detail::QueueLink>& queue);

    IntrusiveList<Wait, detail::QueueLink> _frame, _physics, _endOfFrame, _timers;
    std::vector<Owned> _owned;
    int _resumeDepth = 0;
};

}  // namespace engine
