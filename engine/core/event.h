// Event<Args...>: a plain list of subscribers, delivered synchronously in subscription order.
//
// During a delivery, subscribers added are not called until the next delivery, and subscribers
// removed before their turn are not called. A subscription bound to an owner is skipped and
// dropped once the owner is gone, so a destroyed listener is never called.
//
// How a component links to another's event (one idiom, everywhere):
//   - A handler that runs for as long as its component lives is bound to it:
//     `event.Subscribe(this, handler)`. Nothing to keep or undo: the link ends when either the
//     listener or the event's owner goes.
//   - A link that ends earlier (on disable, when a mode ends) is a ScopedSubscription member,
//     set where the link begins and Reset where it ends; it also ends when its holder goes.
//     Services that are not components (the world's, the engine's) keep their links the same
//     way, as members.
//   - A bare `Subscribe(handler)` is for links that last as long as the event itself. Its id
//     is not kept by hand: a link that must end is one of the two above.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/life.h"

namespace engine {

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), nullptr); }
    // The subscription ends by itself when `owner` is destroyed.
    template <class Owner>
    SubscriptionId Subscribe(const Owner* owner, Handler handler) {
        return Add(std::move(handler), owner ? owner->lifeToken() : nullptr);
    }
    // Unknown or already removed ids are ignored.
    void Unsubscribe(SubscriptionId id) {
        for (auto& slot : _slots) {
            if (slot.id == id) slot.handler = nullptr;
        }
        Compact();
    }
    void Clear() {
        for (auto& slot : _slots) slot.handler = nullptr;
        Compact();
    }
    // Alive while the event is (a scoped subscription may outlive it).
    std::weak_ptr<const void> life() const {
        if (!_life) _life = std::make_shared<char>();
        return _life;
    }
    size_t subscriberCount() const {
        size_t n = 0;
        for (auto& slot : _slots) n += slot.handler && (!slot.owner || slot.owner->alive) ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++_delivering;
        size_t count = _slots.size();
        for (size_t i = 0; i < count; ++i) {
            if (!_slots[i].handler) continue;
            if (_slots[i].owner && !_slots[i].owner->alive) {
                _slots[i].handler = nullptr;
                continue;
            }
            // Copied: the handler may unsubscribe itself, or add subscribers, while it runs.
            Handler handler = _slots[i].handler;
            handler(args...);
        }
        --_delivering;
        Compact();
    }

private:
    struct Slot {
        SubscriptionId id;
        Handler handler;
        std::shared_ptr<LifeToken> owner;
    };

    SubscriptionId Add(Handler handler, std::shared_ptr<LifeToken> owner) {
        SubscriptionId id = ++_nextId;
        _slots.push_back({id, std::move(handler), std::move(owner)});
        return id;
    }
    void Compact() {
        if (_delivering > 0) return;
        std::erase_if(_slots, [](const Slot& s) { return !s.handler; });
    }

    std::vector<Slot> _slots;
    SubscriptionId _nextId = 0;
    int _delivering = 0;
    mutable std::shared_ptr<char> _life;
};

// Unsubscribes when it goes out of scope or is Reset; an event that went first is left alone.
template <class... Args>
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
        : _event(&event), _eventLife(event.life()), _id(event.Subscribe(std::move(handler))) {}
    ScopedSubscription(ScopedSubscription&& o) noexcept
        : _event(std::exchange(o._event, nullptr)),
          _eventLife(std::move(o._eventLife)),
          _id(o._id) {}
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            _event = std::exchange(o._event, nullptr);
            _eventLife = std::move(o._eventLife);
            _id = o._id;
        }
        return *this;
    }
    ~ScopedSubscription() { Reset(); }
    void Reset() {
        if (_event && !_eventLife.expired()) _event->Unsubscribe(_id);
        _event = nullptr;
    }

private:
    Event<Args...>* _event = nullptr;
    std::weak_ptr<const void> _eventLife;
    SubscriptionId _id = 0;
};

}  // namespace engine
