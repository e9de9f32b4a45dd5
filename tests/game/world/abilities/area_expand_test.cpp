/*
 * Sets off an expanding ring at the origin among moored and sailing ships and follows it from
 * set-up to its own removal. Ships and ring are built from inline JSON, then whole frames of 0.02
 * s carry the ring through its delay, its growth and the fading of its effect. The checks depend
 * on those frame counts, because each one looks at a particular moment of that timeline. Damage is
 * read from the ships' health and the push from their velocity.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_types.h"
#include "engine/system/vibration.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/ai/ai_fixture.h"
#include "game/world/movement/WorldUnitBaseMovement.h"
#include "game/world/abilities/WorldAbilityTypes.h"
#include "game/world/abilities/WorldUnitAttackAreaExpand.h"
#include "game/world/units/WorldUnitBaseHealth.h"

namespace ai_test {
namespace {

using varnholt::eUnitTargetGroup;
using varnholt::WorldUnitAttackAreaExpand;
using varnholt::WorldUnitBaseHealth;
using varnholt::WorldUnitBaseMovement;

TEST_F(AiTest, TheRingHitsEachEnemyShipOnceHoweverManyOfItsCollidersEnter) {
    varnholt::RegisterWorldAbilityTypes();
    // Two User ships of two colliders each, a Default ship of the ring's own side, and one
    // User ship beyond the ring's reach.
    const std::string secondCollider = R"({ "type": "BoxCollider", "size": [1, 1, 1] })";
    // The two targets lie about 5 and 6 from the centre, within the radius of 10. The far hull is
    // 5 long, so even its near end, at 14 - 2.5 = 11.5, stays outside.
    engine::GameObject* east = Build(Ship(secondCollider, {5, 0, 0}));
    engine::GameObject* west = Build(Ship(secondCollider, {-6, 0, 1}));
    engine::GameObject* far = Build(Ship(secondCollider, {0, 0, 14}));
    engine::GameObject* friendly = Build(Moored({0, 0, -5}));
    // The effect emits for a second and its particles live half a second more.
    engine::RegisterRenderTypes();
    // The ring has no position and so sits at the origin. Its particle systems are named by the
    // ids of its children, and none plays on awake, so one that plays was started by SetUp.
    engine::GameObject* ringObject = Build(R"({ "objects": [ { "id": "ring", "components": [
        { "type": "SphereCollider", "isTrigger": true, "radius": 0.5 },
        { "type": "WorldUnitAttackAreaExpand", "separationForce": 40,
          "waveOuterParticleSystem": "outer", "waveInnerParticleSystem": "inner",
          "stormParticleSystem": "storm", "vfx": "vfx" } ],
      "children": [
        { "id": "outer", "components": [ { "type": "ParticleSystem", "playOnAwake": false } ] },
        { "id": "inner", "components": [ { "type": "ParticleSystem", "playOnAwake": false } ] },
        { "id": "storm", "components": [ { "type": "ParticleSystem", "playOnAwake": false } ] },
        { "id": "vfx", "components": [ { "type": "ParticleSystem", "playOnAwake": false,
          "duration": 1, "looping": false, "startLifetime": 0.5, "emissionRate": 20 } ] } ] } ] })");
    // The indices used below rely on the children's order in the JSON: outer, inner, storm, vfx.
    auto particles = ringObject->GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_EQ(particles.size(), 4u);
    auto* ring = ringObject->GetComponent<WorldUnitAttackAreaExpand>();
    Frames(3);

    varnholt::UnitStatAttackAreaExpandValues values;
    values.damageValues.damage = 3;
    values.radius = 10;
    // The counter is static and may already stand above zero, so only its increase is compared.
    uint64_t vibrations = engine::Vibration::requestCount();
    ring->SetUp(values, eUnitTargetGroup::Default);
    EXPECT_EQ(engine::Vibration::requestCount(), vibrations + 1);
    // 20 is the diameter of a ring of radius 10, while the storm's shape below gets half the
    // radius, 5.
    EXPECT_FLOAT_EQ(particles[0]->startSize(), 20) << "the waves span the ring";
    EXPECT_FLOAT_EQ(particles[1]->startSize(), 20);
    EXPECT_FLOAT_EQ(particles[2]->shapeRadius(), 5);
    EXPECT_TRUE(particles[3]->isPlaying());
    Frames(4);
    EXPECT_TRUE(ring->hitUnits().empty()) << "a tenth of a second before it grows";

    // The ring destroys itself later on, so its end is read through this reference and not through
    // the raw pointer.
    engine::Ref<engine::GameObject> ringRef(ringObject);
    // With the four frames before, 24 frames or 0.48 s have passed since SetUp.
    Frames(20);  // nine tenths grown
    EXPECT_EQ(ring->hitUnits().size(), 2u);
    for (engine::GameObject* ship : {east, west}) {
        // One hit leaves 10 - 3 = 7; a hit for each collider would leave 4.
        EXPECT_FLOAT_EQ(ship->GetComponent<WorldUnitBaseHealth>()->hp(), 7) << "hit once";
        auto* movement = ship->GetComponent<WorldUnitBaseMovement>();
        // As the ring is centred on the origin, a ship's own position is also its direction away
        // from the ring.
        Vector3 away = movement->position();
        away.y = 0;
        EXPECT_GT(Vector3::Dot(movement->velocity(), away.normalized()), 0.3f) << "pushed away";
    }
    EXPECT_FLOAT_EQ(far->GetComponent<WorldUnitBaseHealth>()->hp(), 10);
    EXPECT_FLOAT_EQ(friendly->GetComponent<WorldUnitBaseHealth>()->hp(), 10) << "own side";
    // 0.54 s after SetUp the growth is over, but the effect needs 1 + 0.5 = 1.5 s until its last
    // particle dies.
    Frames(3);
    EXPECT_TRUE(ringRef) << "grown, but its effect still plays";
    // With the collider off, a ship touching the ring during the fade is not hit.
    EXPECT_FALSE(ringObject->GetComponent<engine::SphereCollider>()->enabled());
    // 60 more frames bring the total to 1.74 s, past the effect's 1.5 s.
    Seconds(1.2f);
    EXPECT_FALSE(ringRef) << "gone once its particles stopped";
}

}  // namespace
}  // namespace ai_test
