/*
 * Gives a player's ship a boost, lets it ram an enemy ahead and checks that each changed value
 * returns when the time is up. SetUp is checked before another frame runs, so its changes to mass,
 * multipliers, input and health must be immediate. The later checks rest on elapsed time: 3.5 s is
 * inside the boost's four seconds and 4.5 s is past them. A second boost then goes down with its
 * ship.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/ai/ai_fixture.h"
#include "game/world/movement/WorldUnitBaseMovementPropulsion.h"
#include "game/world/movement/WorldUnitBasePlayerInput.h"
#include "game/world/vfx/CollisionColliderListener.h"
#include "game/world/abilities/WorldAbilityTypes.h"
#include "game/world/abilities/WorldUnitAttackBoost.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace ai_test {
namespace {

using varnholt::CollisionColliderListener;
using varnholt::WorldUnitAttackBoost;
using varnholt::WorldUnitBaseHealth;
using varnholt::WorldUnitBaseMovementPropulsion;
using varnholt::WorldUnitBasePlayerInput;
using varnholt::WorldUnitBaseTarget;

TEST_F(AiTest, TheBoostRamsWhileInvulnerableAndGivesEverythingBackWhenItEnds) {
    varnholt::RegisterWorldAbilityTypes();
    // The ship starts 13 behind the enemy on the same x, which leaves 8 of open water between two
    // hulls of length 5. The friendly ship is moored 30 to the side.
    engine::GameObject* ship =
        Build(Ship(R"({ "type": "WorldUnitBasePlayerInput" })", {0, 0, -25}));
    engine::GameObject* enemy = Build(Moored({0, 0, -12}));
    engine::GameObject* friendly = Build(Moored({30, 0, -25}, "User"));
    auto* movement = ship->GetComponent<WorldUnitBaseMovementPropulsion>();
    auto* health = ship->GetComponent<WorldUnitBaseHealth>();
    auto* input = ship->GetComponentInChildren<WorldUnitBasePlayerInput>();
    Frames(2);
    // This is the starting state that the boost must take away and later restore, so the test
    // stops here if it does not hold.
    ASSERT_EQ(input->isMovementPositioning(), 1);

    varnholt::UnitStatAttackBoostValues values;
    values.damageValues.damage = 4;
    values.massMultiplier = 3;
    values.maxSpeedMultiplier = 2;
    values.maxRotationSpeedMultiplier = 1.5f;
    values.duration = 4;
    // The boost object is a child of the ship, which ties its lifetime to the ship's, as the last
    // part of the test needs.
    engine::GameObject* boostObject = world.CreateGameObject("Boost", &ship->transform());
    auto* boost = boostObject->AddComponent<WorldUnitAttackBoost>();
    boost->SetUp(values, ship->GetComponentInChildren<WorldUnitBaseTarget>());
    engine::Ref<engine::GameObject> boostRef(boostObject);

    EXPECT_EQ(health->isInvincible(), 1);
    // The hull's mass of 0.5 times the multiplier 3.
    EXPECT_FLOAT_EQ(movement->rigidbody()->mass(), 1.5f);
    EXPECT_FLOAT_EQ(movement->speedMultiplier(), 2);
    EXPECT_FLOAT_EQ(movement->rotationSpeedMultiplier(), 1.5f);
    EXPECT_TRUE(movement->isDefaultPositioning());
    EXPECT_EQ(input->isMovementPositioning(), 0) << "the stick no longer sets the speed";
    EXPECT_NE(ship->GetComponent<CollisionColliderListener>(), nullptr);

    // The same call after the boost takes the ship from 10 to 7, so it is the invulnerability that
    // absorbs it here.
    health->ApplyHealth(-3);
    EXPECT_FLOAT_EQ(health->hp(), 10) << "invulnerable";
    Seconds(3.5f);
    // One ram leaves 10 - 4 = 6; a second would leave 2.
    EXPECT_FLOAT_EQ(enemy->GetComponent<WorldUnitBaseHealth>()->hp(), 6) << "rammed once";
    EXPECT_FLOAT_EQ(friendly->GetComponent<WorldUnitBaseHealth>()->hp(), 10);
    EXPECT_TRUE(boostRef);

    Seconds(1);
    EXPECT_FALSE(boostRef) << "four seconds are up";
    EXPECT_EQ(health->isInvincible(), 0);
    EXPECT_FLOAT_EQ(movement->rigidbody()->mass(), 0.5f);
    EXPECT_FLOAT_EQ(movement->speedMultiplier(), 1);
    EXPECT_FLOAT_EQ(movement->rotationSpeedMultiplier(), 1);
    EXPECT_EQ(input->isMovementPositioning(), 1);
    Frames(1);
    // Unlike the multipliers, the listener is looked for only after one more frame.
    EXPECT_EQ(ship->GetComponent<CollisionColliderListener>(), nullptr);
    health->ApplyHealth(-3);
    EXPECT_FLOAT_EQ(health->hp(), 7);

    // A ship removed mid-boost takes the boost with it, with nothing left dangling.
    auto* again =
        world.CreateGameObject("Boost", &ship->transform())->AddComponent<WorldUnitAttackBoost>();
    again->SetUp(values, ship->GetComponentInChildren<WorldUnitBaseTarget>());
    engine::Ref<engine::GameObject> shipRef(ship);
    engine::Destroy(ship);
    // These frames step the world after the ship is gone, so a boost that still reached for it
    // would show up here.
    Frames(2);
    EXPECT_FALSE(shipRef);
}

}  // namespace
}  // namespace ai_test
