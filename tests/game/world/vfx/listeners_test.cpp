/*
 * Moves one physical body against a solid wall and through a trigger gate, and checks that the
 * listener on each passes the physics callbacks on as events. The fixture subscribes to the four
 * events and writes them into one list, so a single comparison covers their order, their number
 * and the collider they report. A second test looks the events up by name in the type information,
 * which is what content files need to bind them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/reflection.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/vfx/CollisionColliderListener.h"
#include "game/world/vfx/ParticalSystemStoppedListener.h"
#include "game/world/vfx/TriggerColliderListener.h"
#include "vfx_fixture.h"

namespace vfx_test {
namespace {

using varnholt::CollisionColliderListener;
using varnholt::TriggerColliderListener;

// A wall that tells of bodies running into it, a gate that tells of what passes through, and a
// body with no gravity to sail between them.
struct ListenersTest : VfxTest {
    // The wall's near face is at z 9 and the body's front at z 6.5, leaving a gap of 2.5. The gate
    // covers x 38 to 42, far enough away that neither listener can hear what happens at the other.
    ListenersTest() {
        Build(R"({ "objects": [
            { "id": "wall", "position": [0, 0, 10], "components": [
                { "type": "BoxCollider", "size": [10, 4, 2] },
                { "type": "CollisionColliderListener" } ] },
            { "id": "gate", "position": [40, 0, 0], "components": [
                { "type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true },
                { "type": "TriggerColliderListener" } ] },
            { "id": "body", "position": [0, 0, 6], "components": [
                { "type": "BoxCollider", "size": [1, 1, 1] },
                { "type": "Rigidbody", "useGravity": false } ] } ] })");
        wall = world.FindObjectOfType<CollisionColliderListener>();
        gate = world.FindObjectOfType<TriggerColliderListener>();
        body = world.FindObjectOfType<engine::Rigidbody>();
        wall->enterEvent.Subscribe([this](const engine::Collision& c) {
            heard.push_back({"hit", c.collider});
        });
        wall->exitEvent.Subscribe([this](const engine::Collision& c) {
            heard.push_back({"left", c.collider});
        });
        // The gate hands over a Ref to the collider where the wall hands over a whole collision;
        // both are reduced to a plain pointer so they fit one list.
        gate->enterEvent.Subscribe([this](engine::Ref<engine::Collider> c) {
            heard.push_back({"in", c.get()});
        });
        gate->exitEvent.Subscribe([this](engine::Ref<engine::Collider> c) {
            heard.push_back({"out", c.get()});
        });
    }
    engine::Collider* bodyCollider() const { return body->GetComponent<engine::Collider>(); }

    // Pairs an event with the collider it reported. The defaulted comparison is what lets whole
    // lists be compared in one check.
    struct Heard {
        const char* what;
        engine::Collider* other;
        bool operator==(const Heard&) const = default;
    };
    CollisionColliderListener* wall = nullptr;
    TriggerColliderListener* gate = nullptr;
    engine::Rigidbody* body = nullptr;
    std::vector<Heard> heard;
};

TEST_F(ListenersTest, TouchesAndPassagesArePassedOnWithTheOtherCollider) {
    body->SetVelocity({0, 0, 8});
    // At 8 units a second the gap of 2.5 closes in about a third of a second, so the two seconds
    // are a limit and not a wait.
    StepUntil([&] { return !heard.empty(); }, 2);
    body->SetVelocity({0, 0, -8});
    // Ten frames of 0.02 seconds at 8 units a second carry the body 1.6 units back, enough to end
    // the contact and raise the exit.
    Frames(10);
    // The body is stopped before it is placed in the gate, otherwise it would keep sailing, and
    // entering and leaving would no longer depend on the two placements alone.
    body->SetVelocity({});
    body->transform().SetPosition({40, 0, 0});
    Frames(2);
    // This spot is clear of both the gate and the wall, so leaving the gate is the one event it
    // can cause.
    body->transform().SetPosition({0, 0, -20});
    Frames(2);
    std::vector<Heard> expected = {{"hit", bodyCollider()},
                                   {"left", bodyCollider()},
                                   {"in", bodyCollider()},
                                   {"out", bodyCollider()}};
    EXPECT_EQ(heard, expected);
}

TEST_F(ListenersTest, TheirEventsCanBeBoundInFiles) {
    struct Case {
        const engine::TypeInfo& type;
        std::vector<const char*> events;
    } cases[] = {
        {engine::TypeOf<CollisionColliderListener>(), {"enterEvent", "exitEvent"}},
        {engine::TypeOf<TriggerColliderListener>(), {"enterEvent", "exitEvent"}},
        {engine::TypeOf<varnholt::ParticalSystemStoppedListener>(), {"stoppedEvent"}},
    };
    // A lookup by name gives null for an event that was not registered with its type, and a
    // binding to it in a file could then not be resolved.
    for (const Case& c : cases)
        for (const char* event : c.events) EXPECT_NE(c.type.FindEvent(event), nullptr) << event;
}

}  // namespace
}  // namespace vfx_test
