// Shots in flight: their own integration, the gravity delay, and what ends them.
#include <gtest/gtest.h>

#include "game/defs/UnitStatValues.h"
#include "game/world/vfx/Vfx.h"
#include "game/world/weapons/WorldUnitAttackProjectile.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using varnholt::eUnitTargetGroup;
using varnholt::WorldUnitAttackProjectile;

// Tests that compare health pass their own damage; the others only care about the flight.
varnholt::UnitStatAttackProjectileValues Cannonball(float damage = 10) {
    varnholt::UnitStatAttackProjectileValues values;
    values.worldTemplateReferenceId = "TestCannonball";
    values.damageValues.damage = damage;
    return values;
}

TEST_F(WeaponsTest, AShotFliesStraightForItsGravityDelayThenFalls) {
    // Turned positive so that the drops below can be compared as positive distances.
    const float g = -engine::PhysicsWorld::Gravity().y;
    struct Case {
        float delay;
    } cases[] = {{0}, {0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        auto* shot = WorldUnitAttackProjectile::Create(Cannonball(), {0, 50, 0},
                                                       eUnitTargetGroup::User, {10, 0, 0}, c.delay);
        ASSERT_NE(shot, nullptr);
        // 75 steps of 0.02 make 1.5 seconds. The asserts stop the test at the first bad step
        // instead of repeating one error for the rest of the flight.
        for (int frame = 1; frame <= 75; ++frame) {
            Frames(1);
            const float t = frame * kStep;
            const Vector3 p = shot->position();
            ASSERT_NEAR(p.x, 10 * t, 1e-3f) << "at " << t;
            // Half a step of margin keeps float error from deciding the boundary. With a delay of
            // 0.5, step 24 at 0.48 must still be level, while step 25 at 0.50 already goes to the
            // bounds below.
            if (t < c.delay - kStep / 2) {
                ASSERT_FLOAT_EQ(p.y, 50) << "at " << t;
                continue;
            }
            // Under gravity since the delay ran out, within the step it ran out in; gravity
            // enters whole steps' displacements.
            const float falling = t - c.delay;
            // The lower bound is the exact fall. The upper one allows an extra step of falling and
            // whole-step integration, where n steps of length h drop half g times nh(nh + h). With
            // g at 9.81 and no delay, the fall after 1.5 seconds must lie between about 11.04 and
            // 11.48.
            const float drop = 50 - p.y;
            ASSERT_GE(drop, 0.5f * g * falling * falling - 0.01f) << "at " << t;
            const float longest = falling + kStep;
            ASSERT_LE(drop, 0.5f * g * longest * (longest + kStep) + 0.01f) << "at " << t;
        }
        shot->Destroy();
        Frames(1);
    }
}

TEST_F(WeaponsTest, AShotSunkBelowTheSeaIsGivenBack) {
    WorldUnitAttackProjectile::Create(Cannonball(), {0, 1, 0}, eUnitTargetGroup::User, {5, 0, 0},
                                      0);
    EXPECT_EQ(catalogue.instanceCount(), 1u);
    // From height 1 a fall takes about 0.45 seconds to reach the surface. At 0.4 the shot is still
    // some 0.2 above it, at 0.8 about 2 below.
    Seconds(0.4f);
    EXPECT_EQ(Shots().size(), 1u) << "still above the sea";
    Seconds(0.4f);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(catalogue.instanceCount(), 0u);
}

TEST_F(WeaponsTest, AShotHitsTheFirstEnemyAndFliesThroughItsOwnSide) {
    // The splash comes through the scene's effect service.
    Build(
        R"({ "objects": [ { "id": "effects", "components": [ { "type": "VfxController" } ] } ] })");
    engine::GameObject* ally = Ship("Ally", {10, 0, 0}, "User");
    engine::GameObject* enemy = Ship("Raider", {20, 0, 0});
    engine::GameObject* beyond = Ship("Beyond", {30, 0, 0});
    Frames(1);
    // At 40 a second the shot could cover 60 in the time allowed, enough to pass all three ships.
    // Gravity stays out of it for 5 seconds, so only a hit can end the flight early.
    WorldUnitAttackProjectile::Create(Cannonball(12), {0, 1, 0}, eUnitTargetGroup::User, {40, 0, 0},
                                      5);
    Seconds(1.5f);
    EXPECT_EQ(Hp(ally), 100);
    EXPECT_EQ(Hp(enemy), 88);
    EXPECT_EQ(Hp(beyond), 100) << "the shot ended at the first hit";
    EXPECT_TRUE(Shots().empty());
    // Counted by name, so other effects in the scene do not matter. Exactly one also rules out a
    // splash on the ally the shot flew through.
    size_t splashes = 0;
    for (varnholt::Vfx* vfx : world.FindObjectsOfType<varnholt::Vfx>())
        splashes += vfx->gameObject()->name() == "Splash";
    EXPECT_EQ(splashes, 1u);
}

TEST_F(WeaponsTest, ShotsCrossingInFlightPassEachOther) {
    // The two belong to opposing groups, so the rule that spares a shot's own side cannot explain
    // their passing. They meet at x = 10 after half a second, and both must go on to the other's
    // starting point.
    auto* east = WorldUnitAttackProjectile::Create(Cannonball(), {0, 5, 0}, eUnitTargetGroup::User,
                                                   {20, 0, 0}, 5);
    auto* west = WorldUnitAttackProjectile::Create(Cannonball(), {20, 5, 0},
                                                   eUnitTargetGroup::Default, {-20, 0, 0}, 5);
    Seconds(1);
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_NEAR(east->position().x, 20, 0.1f);
    EXPECT_NEAR(west->position().x, 0, 0.1f);
}

}  // namespace
}  // namespace weapons_test
