/*
 * Sets off a growing ring attack at the origin among ships at different distances, then follows it
 * frame by frame through its delay, its growth and its removal. The ring's trigger collider finds
 * the ships, its set of hit units keeps a ship from being damaged twice, and the target group
 * passed to SetUp decides whose side is spared. The results are read from the ships' own health
 * and movement components, so damage and push are checked where they land.
 */
#include <gtest/gtest.h>

#include "engine/system/vibration.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/ai/ai_fixture.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/specials/WorldSpecialsTypes.h"
#include "game/world/specials/WorldUnitAttackAreaExpand.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace ai_test {
namespace {

using varnholt::eUnitTargetGroup;
using varnholt::WorldUnitAttackAreaExpand;
using varnholt::WorldUnitBaseHealth;
using varnholt::WorldUnitBaseMovement;

TEST_F(AiTest, TheRingHitsEachEnemyShipOnceHoweverManyOfItsCollidersEnter) {
    // The ring is built from JSON that names its component type, so the types have to be
    // registered before that Build call.
    varnholt::RegisterWorldSpecialsTypes();
    // Two User ships of two colliders each, a Default ship of the ring's own side, and one
    // User ship beyond the ring's reach.
    const std::string secondCollider = R"({ "type": "BoxCollider", "size": [1, 1, 1] })";
    engine::GameObject* east = Build(Ship(secondCollider, {5, 0, 0}));
    engine::GameObject* west = Build(Ship(secondCollider, {-6, 0, 1}));
    engine::GameObject* far = Build(Ship(secondCollider, {0, 0, 14}));
    engine::GameObject* friendly = Build(Moored({0, 0, -5}));
    engine::GameObject* ringObject = Build(R"({ "objects": [ { "components": [
        { "type": "SphereCollider", "isTrigger": true, "radius": 0.5 },
        { "type": "WorldUnitAttackAreaExpand", "separationForce": 40 } ] } ] })");
    auto* ring = ringObject->GetComponent<WorldUnitAttackAreaExpand>();
    Frames(3);

    varnholt::UnitStatAttackAreaExpandValues values;
    values.damageValues.damage = 3;
    values.radius = 10;
    // The count is shared by the whole process and may not start at zero, so the check compares it
    // with the value taken just before SetUp.
    uint64_t vibrations = engine::Vibration::requestCount();
    ring->SetUp(values, eUnitTargetGroup::Default);
    EXPECT_EQ(engine::Vibration::requestCount(), vibrations + 1);
    Frames(4);
    EXPECT_TRUE(ring->hitUnits().empty()) << "a tenth of a second before it grows";

    // The ring's object is destroyed once it has grown, which would leave the raw pointers
    // dangling. The Ref turns false instead and can still be asked at the end.
    engine::Ref<engine::GameObject> ringRef(ringObject);
    Frames(20);  // nine tenths grown
    // The two ships in reach have four colliders between them, so a size of two shows that ships
    // are counted and not colliders. Three damage once from 10 leaves 7; a hit per collider would
    // leave 4.
    EXPECT_EQ(ring->hitUnits().size(), 2u);
    for (engine::GameObject* ship : {east, west}) {
        EXPECT_FLOAT_EQ(ship->GetComponent<WorldUnitBaseHealth>()->hp(), 7) << "hit once";
        auto* movement = ship->GetComponent<WorldUnitBaseMovement>();
        // The ring stands at the origin, so a ship's own position is also its direction away from
        // the centre. Height is dropped to measure the push across the water, and the dot product
        // counts just the outward part of the velocity.
        Vector3 away = movement->position();
        away.y = 0;
        EXPECT_GT(Vector3::Dot(movement->velocity(), away.normalized()), 0.3f) << "pushed away";
    }
    // This ship lies 14 units out, beyond the radius of 10. The friendly one is 5 units away, well
    // within reach, so its side alone must spare it.
    EXPECT_FLOAT_EQ(far->GetComponent<WorldUnitBaseHealth>()->hp(), 10);
    EXPECT_FLOAT_EQ(friendly->GetComponent<WorldUnitBaseHealth>()->hp(), 10) << "own side";
    Frames(3);
    EXPECT_FALSE(ringRef) << "done once grown";
}

}  // namespace
}  // namespace ai_test
