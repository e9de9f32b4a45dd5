// A world with a physics world and small builders for bodies, colliders and listeners.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace test {

using namespace engine;

// Journals every notification its object hears: "enter:<other object>", "exit:<other object>".
class PhysicsJournal : public Component, public ITriggerListener, public ICollisionListener {
public:
    std::vector<std::string> lines;
    // Copies of the enters' data, in order of arrival, so a test can inspect contacts after the
    // callback has returned.
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider& other) override { Add("trigger-enter", other); }
    void OnTriggerExit(Collider& other) override { Add("trigger-exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        // The collider named is the other side's; the receiver's own is thisCollider.
        Add("collision-enter", *c.collider);
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { Add("collision-exit", *c.collider); }

    // Matches by prefix: "trigger-enter" counts enters from any object, and "trigger-enter:ship"
    // would also count "ship1".
    int Count(const std::string& prefix) const {
        int n = 0;
        // A search from position 0 backwards can match only at the start, and the comparison adds
        // 1 or 0.
        for (auto& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }

private:
    void Add(const char* what, Collider& other) {
        lines.push_back(std::string(what) + ":" + other.gameObject()->name());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    World world;
    // Declared after the world it refers to, so it is built later and destroyed earlier.
    PhysicsWorld physics{world};

    // Layer names are shared by the whole process, so names added by one test would otherwise
    // reach the next. A derived SetUp must call this one.
    void SetUp() override { PhysicsLayers::ResetNames(); }

    // The position is in world space even when a parent is given; for an offset from the parent,
    // set the local position afterwards.
    GameObject* Object(const std::string& name, Vector3 position = {},
                       Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        go->transform().SetPosition(position);
        return go;
    }
    BoxCollider* Box(GameObject* go, Vector3 size, bool trigger = false) {
        auto* c = go->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    SphereCollider* Sphere(GameObject* go, float radius, bool trigger = false) {
        auto* c = go->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    // Gravity is off unless asked for, so bodies stay where they are put until a test moves them.
    Rigidbody* Body(GameObject* go, float mass = 1, bool gravity = false) {
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        rb->SetUseGravity(gravity);
        return rb;
    }
    // Runs whole frames of exactly one fixed step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
};

}  // namespace test
