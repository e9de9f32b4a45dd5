/*
 * Picks an owner for each pointer when it begins and sends that pointer's later records to the
 * same owner until it lifts, wherever it moves. The owner is either the front, reached through its
 * callbacks, or a DragListener. InputSystem::BeginFrame calls Route once the pointer list is
 * rebuilt.
 */
#include "engine/input/pointer_router.h"

#include <map>

#include "engine/core/life.h"
#include "engine/input/drag_listener.h"

namespace engine {

namespace {

struct Owner {
    bool front = false;
    Ref<DragListener> listener;
};

struct Router {
    PointerRouter::Front front;
    std::map<int, Owner> owners;  // by pointer id
};

Router& R() {
    static Router r;
    return r;
}

Owner OwnerOf(const Pointer& press) {
    Router& r = R();
    if (r.front.claim) {
        PointerRouter::Claim claim = r.front.claim(press);
        if (claim.front) return {true, {}};
        // A claimed listener that does not accept the position leaves the press unowned; TopAt is
        // not tried.
        if (claim.listener)
            return claim.listener->Accepts(press.position) ? Owner{false, claim.listener} : Owner{};
    }
    return {false, DragListener::TopAt(press.position)};
}

}  // namespace

void PointerRouter::SetFront(Front front) { R().front = std::move(front); }

void PointerRouter::Route() {
    Router& r = R();
    if (r.front.frameBegun) r.front.frameBegun();
    // A copy: owners may switch listeners on or off, and so change nothing of the frame's input.
    const std::vector<Pointer> pointers = Input::pointers();
    std::erase_if(r.owners, [&](const auto& entry) {
        for (const Pointer& p : pointers)
            if (p.id == entry.first) return false;
        return true;  // gone without lifting (the input was reset)
    });
    for (const Pointer& p : pointers) {
        // An empty owner is stored too, so a second Route in the same frame does not offer the
        // press again.
        if (p.phase == TouchPhase::Began && !r.owners.contains(p.id)) r.owners[p.id] = OwnerOf(p);
        auto it = r.owners.find(p.id);
        if (it == r.owners.end()) continue;
        Owner owner = it->second;
        // Removed before the last record is delivered, which is why `owner` is a copy.
        if (!p.down()) r.owners.erase(it);
        if (owner.front && r.front.follow)
            r.front.follow(p);
        else if (DragListener* listener = owner.listener.get())
            listener->Follow(p);
    }
}

void PointerRouter::Reset() { R() = Router{}; }

}  // namespace engine
