/*
 * Steps a small world frame by frame and checks where a follow camera stands and which way it
 * faces. The followed target and the offset decide the position, with damping easing later moves;
 * the look-at target and its own offset decide the view. Changes made through the setters or to a
 * target show up in the rig's transform only after the next step, so each check follows one.
 */
#include "engine/camera/follow_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 30.0f;

TEST(FollowCamera, RestsBehindAndAboveItsTargetAndEasesAfterIt) {
    engine::World world;
    auto* target = world.CreateGameObject("Ship");
    target->transform().SetPosition(Vector3(10, 0, 10));
    auto* rig = world.CreateGameObject("Camera");
    auto* follow = rig->AddComponent<engine::FollowCamera>();
    follow->SetTarget(&target->transform());
    const float side = 20 * std::sqrt(0.5f);  // 20 away, 45 degrees down
    follow->SetOffset(Vector3(0, side, -side));
    follow->SetLookAtOffset(Vector3::zero());
    world.Step(kFrame);
    Vector3 p = rig->transform().position();
    // The first step lands on the resting place, with the default damping still in force; easing
    // applies to later moves.
    EXPECT_NEAR(p.x, 10, 1e-3f);
    EXPECT_NEAR(p.y, side, 1e-3f);
    EXPECT_NEAR(p.z, 10 - side, 1e-3f);
    Vector3 look = rig->transform().forward();
    EXPECT_NEAR(Vector3::Angle(look, (target->transform().position() - p)), 0, 0.1f);

    target->transform().SetPosition(Vector3(20, 0, 10));
    world.Step(kFrame);
    float x = rig->transform().position().x;
    EXPECT_GT(x, 10) << "moves towards the target";
    EXPECT_LT(x, 20) << "but eases rather than jumping";
    // Ninety frames are three seconds, long enough for the default damping to close a gap of 10 to
    // within 0.01.
    for (int i = 0; i < 90; ++i) world.Step(kFrame);
    EXPECT_NEAR(rig->transform().position().x, 20, 1e-2f);

    engine::Destroy(target);
    world.Step(kFrame);
    // The reference position is taken after the step that removes the target, so that last frame
    // may still move the rig.
    Vector3 kept = rig->transform().position();
    world.Step(kFrame);
    EXPECT_TRUE(rig->transform().position() == kept) << "stays put once the target is gone";
}

TEST(FollowCamera, LooksAtItsOwnTargetOrAlongItsOffset) {
    engine::World world;
    auto* ship = world.CreateGameObject("Ship");
    auto* rock = world.CreateGameObject("Rock");
    rock->transform().SetPosition(Vector3(30, 0, 0));
    auto* follow = world.CreateGameObject("Camera")->AddComponent<engine::FollowCamera>();
    follow->SetFollowTarget(&ship->transform());
    follow->SetOffset(Vector3(0, 10, -10));
    // Without damping the rig reaches target plus offset in a single step, which allows the exact
    // comparisons below.
    follow->SetDamping(0);
    world.Step(kFrame);
    Vector3 p = follow->transform().position();
    EXPECT_TRUE(p == Vector3(0, 10, -10));
    EXPECT_NEAR(Vector3::Angle(follow->transform().forward(), Vector3(0, -1, 1)), 0, 0.1f)
        << "without a look-at target the view runs back along the offset";

    follow->SetLookAtTarget(&rock->transform());
    follow->SetLookAtOffset(Vector3(0, 2, 0));
    world.Step(kFrame);
    // The aim point is the rock at (30, 0, 0) plus the look-at offset, so (30, 2, 0).
    EXPECT_NEAR(Vector3::Angle(follow->transform().forward(), Vector3(30, 2, 0) - p), 0, 0.1f);
    EXPECT_TRUE(follow->transform().position() == p) << "still placed by the followed target";

    follow->SetOffset(Vector3(0, 25, 0));
    follow->SetLookAtTarget(&ship->transform());
    follow->SetLookAtOffset(Vector3::zero());
    world.Step(kFrame);
    EXPECT_NEAR(Vector3::Angle(follow->transform().forward(), Vector3(0, -1, 0)), 0, 0.1f)
        << "straight down is a valid view";
    // Looking along world up leaves no upward part to build the camera's up vector from; +z has to
    // take its place.
    EXPECT_NEAR(Vector3::Angle(follow->transform().up(), Vector3(0, 0, 1)), 0, 0.1f);
}

}  // namespace
