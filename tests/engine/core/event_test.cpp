/*
 * Checks the order of event delivery and the ways a subscription ends: by its id, with the owner
 * it was tied to, or with a scoped handle. Changes made by a handler during delivery get a test of
 * their own, as do handles that live longer than the event.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

using engine::Event;
using engine::SubscriptionId;

namespace {
TEST(Event, DeliversInSubscriptionOrderWithArguments) {
    Event<int, const std::string&> e;
    std::vector<std::string> got;
    e.Subscribe([&](int n, const std::string& s) { got.push_back("a" + std::to_string(n) + s); });
    e.Subscribe([&](int n, const std::string& s) { got.push_back("b" + std::to_string(n) + s); });
    e.Invoke(1, "x");
    EXPECT_EQ(got, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(Event, ChangesDuringDeliveryTakeEffectPredictably) {
    Event<> e;
    std::vector<std::string> got;
    // The handlers capture these by reference because the ids exist only once Subscribe has
    // returned, after the first handler was written.
    SubscriptionId second = 0, third = 0;
    e.Subscribe([&] {
        got.push_back("first");
        e.Unsubscribe(second);                         // not yet called: skipped
        e.Subscribe([&] { got.push_back("added"); });  // next delivery
    });
    second = e.Subscribe([&] { got.push_back("second"); });
    third = e.Subscribe([&] {
        got.push_back("third");
        e.Unsubscribe(third);  // itself: finishes this call
    });
    e.Invoke();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "third"}));
    got.clear();
    e.Invoke();
    // The first handler adds one more "added" in each delivery. The one from the first round is
    // heard here, the one from this round is not. Removing the second id again has no effect.
    EXPECT_EQ(got, (std::vector<std::string>{"first", "added"})) << "the second added one waits";
}

TEST(Event, OwnedSubscriptionEndsWhenItsOwnerIsDestroyed) {
    engine::World world;
    auto* listener = world.CreateGameObject("listener")->AddComponent<engine::Component>();
    Event<> e;
    int calls = 0;
    // No id is kept here: the link is tied to the life of the listener.
    e.Subscribe(listener, [&] { ++calls; });
    e.Invoke();
    world.Destroy(listener->gameObject());
    e.Invoke();  // still pending destruction: still called
    world.Step(0.0f);
    e.Invoke();
    EXPECT_EQ(calls, 2);
    // The ended subscription is also taken out of the list, not merely skipped.
    EXPECT_EQ(e.subscriberCount(), 0u);
}

TEST(Event, ScopedSubscriptionUnsubscribesOnScopeExit) {
    Event<> e;
    int calls = 0;
    {
        engine::ScopedSubscription<> s(e, [&] { ++calls; });
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Event, AScopedSubscriptionMayOutliveItsEvent) {
    int calls = 0;
    engine::ScopedSubscription<> kept;
    {
        Event<> e;
        // Assigned from a temporary, so the link has to move into the outer handle and survive the
        // temporary's end.
        kept = {e, [&] { ++calls; }};
        e.Invoke();
    }
    kept.Reset();  // the event is gone: nothing to unsubscribe from
    EXPECT_EQ(calls, 1);
    Event<> next;
    kept = {next, [&] { calls += 10; }};
    kept = {};  // assigning ends the link it held
    next.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(next.subscriberCount(), 0u);
}
}  // namespace
