#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "game/world/movement/WorldUnitBaseMovementVisuals.h"
#include "movement_fixture.h"

namespace movement_test {
namespace {

TEST_F(MovementTest, StickBarelyOffCentreSailsAtFullDriveAndLettingGoCruisesOnTheHeading) {
    player->SetActive(true);
    Stick(0.02f, 0);  // a hair to the right: east
    Seconds(6);
    EXPECT_FLOAT_EQ(movement->targetPropulsionSpeed(), 10);
    EXPECT_NEAR(yaw(), 90, 1);
    EXPECT_NEAR(speed(), 10, 0.3f);
    EXPECT_NEAR(movement->velocity().normalized().x, 1, 0.01f);

    Stick(0, 0);
    Seconds(8);
    EXPECT_FLOAT_EQ(movement->targetPropulsionSpeed(), 2);
    EXPECT_TRUE(movement->isDefaultPositioning());
    EXPECT_NEAR(yaw(), 90, 1);
    EXPECT_NEAR(speed(), 2, 0.1f);
    EXPECT_NEAR(movement->GetSpeedPercent(), 2.0f / 10, 0.01f);
}

TEST_F(MovementTest, ControlHandedAwayRemovesTheDriveAndTheShipCoasts) {
    player->SetActive(true);
    Stick(0, 1);
    Seconds(3);
    ASSERT_GT(speed(), 5);
    player->SetActive(false);
    EXPECT_EQ(movement->targetPropulsionSpeed(), 0);
    EXPECT_FALSE(movement->isDefaultPositioning());
    Seconds(6);
    EXPECT_LT(speed(), 0.2f);
}

TEST_F(MovementTest, HeldPositioningCounterLeavesTheSpeedToOthers) {
    player->SetActive(true);
    auto* input = player->GetComponent<varnholt::WorldUnitBasePlayerInput>();
    input->IsMovementPositioning(false);  // a boost running
    movement->SetDefaultPositionMovement(0);
    Stick(-1, 0);
    Seconds(3);
    EXPECT_FLOAT_EQ(movement->targetPropulsionSpeed(), 2) << "the stick no longer sets the speed";
    EXPECT_NEAR(yaw(), -90, 2) << "but still steers";
    input->IsMovementPositioning(true);
    Frames(2);
    EXPECT_FLOAT_EQ(movement->targetPropulsionSpeed(), 10);
}

// A target 90° of yaw away with a 30° clamp: set once, the ship turns only by the clamp; set
// every step, all the way.
TEST_F(MovementTest, RotationClampSetOnceVersusEveryStep) {
    struct Row {
        bool everyStep;
        float yaw;
    } rows[] = {{false, 30}, {true, 90}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.everyStep ? "every step" : "once");
        movement->SetRotation(Quaternion::identity());
        movement->SetTargetRotation(Quaternion::Euler(0, 90, 0));
        for (int i = 0; i < 4 * kFramesPerSecond; ++i) {
            if (row.everyStep) movement->SetTargetRotation(Quaternion::Euler(0, 90, 0));
            Frames(1);
        }
        EXPECT_NEAR(yaw(), row.yaw, 0.5f);
        EXPECT_LT(std::fabs(movement->angularVelocity().y), 0.01f);
    }
}

// The feel of the default tuning: the stick is answered in the next step, a quarter turn is
// made in about a second, and the heading settles with a slight swing past it, not a wobble.
TEST_F(MovementTest, QuarterTurnAnswersAtOnceAndSettlesWithWeight) {
    player->SetActive(true);
    Stick(0, 1);
    Seconds(3);
    ASSERT_NEAR(yaw(), 0, 0.5f);
    Stick(1, 0);
    Frames(2);  // the stick's value is taken at the next frame start, the turn torque follows
    EXPECT_GT(movement->angularVelocity().y, 0.05f);
    float peak = 0;
    int reached = -1;
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
        Frames(1);
        peak = std::max(peak, yaw());
        if (reached < 0 && yaw() > 85) reached = frame;
    }
    EXPECT_GT(reached, kFramesPerSecond / 2) << "a hull turns with weight, not in a snap";
    EXPECT_LT(reached, static_cast<int>(1.3f * kFramesPerSecond)) << "but answers within a second";
    EXPECT_LT(peak, 96) << "a slight swing past the heading at most";
    EXPECT_NEAR(yaw(), 90, 0.5f);
}

// Driven bow-on into a shore at full drive, a hull that is steered off it swings away and sails
// on; it does not stay pressed to the land.
TEST_F(MovementTest, ABowOnAShoreSwingsOffItWhenSteeredAway) {
    struct Row {
        float stickX, stickY, yaw;
    } rows[] = {{1, 0, 90}, {-1, -0.2f, -101.3f}, {0, -1, 180}};
    Build(R"({ "objects": [ { "id": "shore", "position": [0, 0, 8],
      "components": [ { "type": "BoxCollider", "size": [200, 3, 4] } ] } ] })");
    movement->SetMovementValues({14, 3});
    player->SetActive(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.yaw);
        SailNorthFromTheOrigin(3);
        ASSERT_LT(speed(), 0.1f) << "pressed to the shore";
        Vector3 pinned = movement->position();
        Stick(row.stickX, row.stickY);
        Seconds(4);
        EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(yaw(), row.yaw)), 10);
        EXPECT_GT(Vector3::Distance(movement->position(), pinned), 10) << "sailing on";
    }
}

// Run nose-first into a gap between two rocks that narrows below its beam, a hull has no room to
// swing. Steered astern it backs out and sails away within a few seconds; let go, it still backs
// off the rocks now and then rather than stay pressed to them.
TEST_F(MovementTest, ABowWedgedInANarrowingGapBacksOffIt) {
    struct Row {
        float stickY;
        float backedOff;  // at least, while the stick is held
        float yaw;        // at the end
    } rows[] = {{-1, 6, 180}, {0, 1, 0}};
    Build(R"({ "objects": [
      { "id": "west", "position": [-1.6, 0, 8], "rotation": [0, 15, 0],
        "components": [ { "type": "BoxCollider", "size": [1, 3, 10] } ] },
      { "id": "east", "position": [1.6, 0, 8], "rotation": [0, -15, 0],
        "components": [ { "type": "BoxCollider", "size": [1, 3, 10] } ] } ] })");
    player->SetActive(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stickY);
        SailNorthFromTheOrigin(3);
        ASSERT_LT(speed(), 0.1f) << "wedged in the gap";
        Vector3 wedged = movement->position();
        Stick(0, row.stickY);
        float farthest = 0;
        for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
            Frames(1);
            farthest = std::max(farthest, Vector3::Distance(movement->position(), wedged));
        }
        EXPECT_GT(farthest, row.backedOff);
        EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(yaw(), row.yaw)), 10);
    }
}

TEST_F(MovementTest, PositioningToATargetArrivesAndStops) {
    movement->SetMovementValues({10, 10});
    movement->SetDefaultPositionMovement(1);
    Seconds(1);
    Vector3 target = movement->position() + Vector3(4, 0, -3);
    movement->SetTargetPosition(target);
    EXPECT_FALSE(movement->isDefaultPositioning());
    EXPECT_FLOAT_EQ(movement->currentPropulsionSpeed(), 2);
    EXPECT_FLOAT_EQ(movement->targetPropulsionSpeed(), 0);
    int frames = 0;
    while (movement->isPositioningToTarget() && frames < 60 * kFramesPerSecond) {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(movement->isPositioningToTarget()) << "never arrived";
    EXPECT_LT(Vector3::Distance(movement->position(), target), 0.01f);
    EXPECT_LT(speed(), movement->kTargetVelocityDifference);
    Seconds(2);
    EXPECT_LT(Vector3::Distance(movement->position(), target), 0.02f) << "it stays stopped";
}

TEST_F(MovementTest, SpeedPercentAndTheAnimatorsFloor) {
    auto* animator = ship->AddComponent<engine::Animator>();
    ship->AddComponent<varnholt::WorldUnitBaseMovementAnimatorSpeedSetter>();
    Frames(2);
    EXPECT_FLOAT_EQ(animator->GetFloat("MovementSpeed"), 0.1f) << "at rest";
    movement->ApplySpeedMultiplier(2);
    movement->SetDefaultPositionMovement(0.5f);
    Seconds(5);
    EXPECT_NEAR(movement->GetSpeedPercent(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MovementSpeed"), movement->GetSpeedPercent());
}

TEST_F(MovementTest, MassMultiplierScalesFromTheAuthoredMass) {
    movement->ApplyMassMultiplier(3);
    EXPECT_FLOAT_EQ(movement->rigidbody()->mass(), 1.5f);
    movement->ApplyMassMultiplier(1);
    EXPECT_FLOAT_EQ(movement->rigidbody()->mass(), 0.5f);
}

}  // namespace
}  // namespace movement_test
