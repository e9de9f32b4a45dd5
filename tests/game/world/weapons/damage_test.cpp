// The damage rule and the area blast.
#include <gtest/gtest.h>

#include "game/defs/UnitStatValues.h"
#include "game/world/weapons/WorldUnitAttack.h"
#include "game/world/weapons/WorldUnitAttackTriggerArea.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using varnholt::eUnitTargetGroup;
using varnholt::UnitDamageValues;
using varnholt::WorldUnitAttack;

TEST_F(WeaponsTest, DamageRoundsHalvesToEven) {
    // Both 2.5 and 3.5 are needed: rounding halves up would give 3 and 4, rounding them down 2 and
    // 3, and only rounding to even gives 2 and 4.
    struct Case {
        float damage;
        float removed;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.5f, 2}, {2.4f, 2}, {2.6f, 3}, {10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        engine::GameObject* ship = Ship("Raider", {0, 0, 0});
        UnitDamageValues damage;
        damage.damage = c.damage;
        // Success means the hit was accepted, not that health was lost: 0.5 rounds to nothing and
        // still returns true.
        EXPECT_TRUE(WorldUnitAttack::TryApplyDamage(eUnitTargetGroup::User, *TargetOf(ship), damage,
                                                    Vector3::zero()));
        EXPECT_EQ(100 - Hp(ship), c.removed);
        engine::Destroy(ship);
        Frames(1);
    }
}

TEST_F(WeaponsTest, DamageIsRefusedForTheOwnGroupAndForSunkShips) {
    engine::GameObject* ship = Ship("Raider", {0, 0, 0});
    UnitDamageValues damage;
    // More than the 100 the ship has, so the accepted hit also shows that health stops at 0
    // instead of going to -50.
    damage.damage = 150;
    auto* target = TargetOf(ship);
    auto* health = ship->GetComponent<varnholt::WorldUnitBaseHealth>();
    // Subscribed before the first attempt, so the counts cover the two refused hits as well as the
    // accepted one.
    int changes = 0, kills = 0;
    health->hpChangedEvent.Subscribe([&](float, int) { ++changes; });
    health->killedEvent.Subscribe([&] { ++kills; });
    EXPECT_FALSE(WorldUnitAttack::TryApplyDamage(eUnitTargetGroup::Default, *target, damage, {}));
    EXPECT_EQ(Hp(ship), 100);
    EXPECT_TRUE(WorldUnitAttack::TryApplyDamage(eUnitTargetGroup::User, *target, damage, {}));
    EXPECT_EQ(Hp(ship), 0);
    EXPECT_FALSE(WorldUnitAttack::TryApplyDamage(eUnitTargetGroup::User, *target, damage, {}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(kills, 1);
}

// A blast of 10 from a user ship's cannon, 10 wide and long, at the origin.
std::string Blast(const char* colliderType) {
    // The attacker's group comes from the separate object "own", which the area refers to by id.
    // It carries no collider and is there only to make the blast a user's.
    return R"({ "objects": [ { "id": "blast", "components": [
        { "type": ")" +
           std::string(colliderType) + R"(", "size": [10, 4, 10], "isTrigger": true },
        { "type": "WorldUnitAttackTriggerArea", "ownTarget": "own",
          "attackValues": { "damageValues": { "damage": 10 } } } ] },
      { "id": "own", "components": [ { "type": "WorldUnitBaseTarget", "targetGroup": "User" } ] } ] })";
}

// The box reaches 5 from the origin along x and z, so the raider, the gunboat and the ally are
// inside and the ship at x = 30 is not.
TEST_F(WeaponsTest, AnAreaDamagesEachShipInsideOnceHoweverManyOfItsCollidersAreIn) {
    engine::GameObject* raider = Ship("Raider", {1, 0, 0});
    engine::GameObject* gunboat = Ship("Gunboat", {-2, 0, 2});
    engine::GameObject* ally = Ship("Ally", {0, 0, -3}, "User");
    engine::GameObject* far = Ship("Far", {30, 0, 0});
    auto* area = Build(Blast("BoxCollider"))->GetComponent<varnholt::WorldUnitAttackTriggerArea>();
    Frames(1);
    // Health is read without another frame, so the damage must be dealt within the call.
    area->Trigger();
    EXPECT_EQ(Hp(raider), 90) << "two colliders inside, one hit";
    EXPECT_EQ(Hp(gunboat), 90);
    EXPECT_EQ(Hp(ally), 100) << "own group";
    EXPECT_EQ(Hp(far), 100) << "outside";
    area->Trigger();
    EXPECT_EQ(Hp(raider), 80) << "each trigger hits again";
}

TEST_F(WeaponsTest, AnAreaOfAnotherColliderKindDamagesNothing) {
    engine::GameObject* raider = Ship("Raider", {0, 0, 0});
    std::string json = Blast("CapsuleCollider");
    // The 19 is the exact length of the text being replaced. If the size in Blast is edited, the
    // search fails and replace throws, so both places must change together. The capsule still
    // covers the raider at the origin, which leaves the collider's kind as the reason for no
    // damage.
    json.replace(json.find(R"("size": [10, 4, 10])"), 19, R"("radius": 5, "height": 12)");
    auto* area = Build(json)->GetComponent<varnholt::WorldUnitAttackTriggerArea>();
    Frames(1);
    area->Trigger();
    EXPECT_EQ(Hp(raider), 100);
}

}  // namespace
}  // namespace weapons_test
