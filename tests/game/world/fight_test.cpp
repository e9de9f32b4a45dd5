// Fights through the real frame loop and physics over the shipped arena content, with ships,
// weapons and specials built from the shipped templates: rival captains' ships (under AI
// control) sink an NPC with their guns and leave a sinking wreck, NPCs fire back, every part
// follows its captain's control and fights for its ship's side, and a rival uses its special
// when an enemy comes near, and a raider rams. There is no navigation mesh, so nobody sails: the
// ships are placed where the case needs them.
#include <gtest/gtest.h>

#include <cmath>

#include "arena_content.h"
#include "engine/assets/catalogue.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/app/AssetKinds.h"
#include "game/defs/DefinitionTypes.h"
#include "game/setup/GameTypes.h"
#include "game/world/abilities/WorldUnitAttackTriggerAreaExpand.h"
#include "game/world/abilities/WorldUnitAttackTriggerBoost.h"
#include "game/world/abilities/WorldUnitSpecial.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/ai/WorldUnitTargeting.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitControl.h"
#include "game/world/units/WorldUnitNpc.h"
#include "game/world/units/WorldUnitNpcSpawnPoint.h"
#include "game/world/units/WorldUnitSinking.h"
#include "game/world/units/WorldUnitUser.h"
#include "game/world/vfx/CollisionColliderListener.h"
#include "game/world/weapons/WorldUnitAttackProjectile.h"
#include "game/world/weapons/WorldUnitAttackTriggerCollision.h"
#include "game/world/weapons/WorldUnitAttackTriggerProjectile.h"
#include "game/world/weapons/WorldUnitWeapon.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

using engine::Vector3;

// Holds a whole world with physics, content and frame loop, and helpers to man it. A test calls
// Captains first, then Npc, and places the ships last, because Npc runs two seconds of frames in
// which those already there may act.
class Fight : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use units without
    // checking it.
    void SetUp() override { ASSERT_TRUE(LoadArenaContent(catalogue, world, log, units)); }
    // Rival captains (none of them is the player): the ship, weapon and special named.
    void Captains(const std::vector<std::array<const char*, 3>>& ships) {
        // The ids come out as bot0, bot1 and so on, since the size is read before each user is
        // added.
        std::vector<UserInfo> users;
        for (const auto& [ship, weapon, special] : ships)
            users.emplace_back("bot" + std::to_string(users.size()), "Bot", ship, 1, 1, weapon, 1,
                               special, 1);
        units->ApplyUserDataToUserSpawnPoints(users);
        Frames(2);
        // The tests index userUnits in the order of the captains named, so each must have got a
        // ship.
        ASSERT_EQ(units->userUnits().size(), ships.size());
    }
    // The NPC of the spawn point for `kind`, once it has come.
    WorldUnitNpc* Npc(const std::string& kind, int nth = 0) {
        // The count is lowered last in the condition, so only points of the wanted kind use it up.
        // With nth 1, the first match sees 1 and is passed over, and the second sees 0 and is
        // taken.
        for (WorldUnitNpcSpawnPoint* point : units->npcSpawnPoints())
            if (point->unitInfo() && point->unitInfo()->id() == kind && nth-- == 0) {
                units->SetNpcSpawnPointActive(point);
                Seconds(2);  // the spawn effect cues the ship
                return point->occupied();
            }
        // Null means there are not enough spawn points of this kind; a point that is still empty
        // after the wait can give null as well.
        return nullptr;
    }
    // Puts a ship's hull at `position`, its bow along `heading`.
    static void Place(WorldUnit* unit, Vector3 position, float heading = 0) {
        // It is the hull that is moved, not the unit that owns it. Its speed is left as it was, so
        // a test that needs the ship at rest has to clear that itself.
        engine::Transform& hull = unit->Base()->transform();
        hull.SetPosition(position);
        hull.SetRotation(engine::Quaternion::Euler(0, heading, 0));
    }
    static WorldUnitBaseHealth& Health(WorldUnit* unit) { return *unit->Base()->health(); }
    static WorldUnitBaseTarget* Target(WorldUnit* unit) { return unit->Base()->target(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }
    // Adds up the simulated time of each frame after running it, so at least the time asked for
    // goes by, however fast the machine is.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += engine::Time::deltaTime()) loop.RunFrame();
    }

    // Members are built in this order and torn down in reverse. The log comes first to catch what
    // the others report while starting, and the world stands before the physics and the frame
    // loop, which hold on to it.
    test::LogCapture log;
    // Before the catalogue reads its index.
    bool registered = (RegisterAssetKinds(), RegisterGameTypes(), true);
    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    engine::FrameLoop loop{world, engine::FrameLoop::Clock::Simulated};
    ScreenWorldUnitController* units = nullptr;
};

TEST_F(Fight, ARivalsGunsSinkARaiderThatFiresBackAndLeaveItsWreckGoingDown) {
    Captains({{"ShipSloop", "WeaponLightCannon", "SpecialBoostRam"}});
    WorldUnitUser* rival = units->userUnits()[0];
    WorldUnitNpc* raider = Npc("NpcRaider");
    ASSERT_NE(raider, nullptr);
    Place(rival, {-20, 0, -20});
    // The raider lies 20 ahead of the rival's bow and broadside on to it.
    Place(raider, {-20, 0, 0}, 90);
    // The reference turns false once the ship is destroyed, which ends the loop below; after that
    // the plain raider pointer must not be used.
    engine::Ref<WorldUnitNpc> raiderRef = raider;
    int killed = 0;
    units->npcKilledEvent.Subscribe([&](WorldUnitNpc* npc) {
        ++killed;
        // Checked inside the event, while the sunken ship is still there to be asked who hit it
        // last.
        EXPECT_EQ(Target(npc)->lastAttacker(), Target(rival)) << "the rival's shot sank it";
    });
    auto* smoke = raider->Base()->gameObject()->GetComponentInChildren<engine::ParticleSystem>();
    bool smoked = false;
    // The smoke is looked at on every change of hp, because the hull that carries it is gone by
    // the time the fight is over.
    Health(raider).hpChangedEvent.Subscribe([&](float, int) {
        if (smoke && smoke->isPlaying()) smoked = true;
    });
    bool shotsFlew = false;
    for (int i = 0; i < 60 * 40 && raiderRef; ++i) {
        loop.RunFrame();
        // A shot may fly and vanish between two looks, so the world is searched in every frame
        // until one has been seen.
        shotsFlew = shotsFlew || !world.FindObjectsOfType<WorldUnitAttackProjectile>().empty();
    }
    EXPECT_TRUE(shotsFlew);
    ASSERT_EQ(killed, 1) << "sunk within 40 seconds";
    EXPECT_TRUE(smoked) << "a hurt ship smokes before it sinks";
    EXPECT_LT(Health(rival).hp(), Health(rival).maxHp()) << "the raider's guns hit back";

    // The wreck takes the hull's place and heading, goes down and is given back.
    auto wrecks = world.FindObjectsOfType<WorldUnitSinking>();
    // Read straight after the loop, before another frame can carry the wreck further from where
    // the hull was.
    ASSERT_EQ(wrecks.size(), 1u);
    Vector3 start = wrecks[0]->transform().position();
    EXPECT_NEAR(start.x, -20, 1.5f);
    EXPECT_NEAR(start.z, 0, 1.5f);
    // Held as a reference, because the wreck removes itself and the last check has to see that it
    // is gone.
    engine::Ref<WorldUnitSinking> wreck = wrecks[0];
    Seconds(wreck->duration() * 0.5f);
    ASSERT_TRUE(wreck);
    EXPECT_LT(wreck->transform().position().y, start.y - 0.5f) << "half way down";
    // The extra 0.2 seconds cover the whole frames by which the two halves may miss the exact end.
    Seconds(wreck->duration() * 0.5f + 0.2f);
    EXPECT_FALSE(wreck) << "gone once under";
}

TEST_F(Fight, EveryPartFollowsItsCaptainsControlAndFightsForItsShipsSide) {
    Captains({{"ShipCutter", "WeaponLightCannon", "SpecialShockRing"},
              {"ShipBrigantine", "WeaponHeavyBroadside", "SpecialBoostRam"}});
    WorldUnitNpc* gunboat = Npc("NpcGunboat");
    ASSERT_NE(gunboat, nullptr);
    // Captains and NPC go into one list of their common base, so the same rules are checked for
    // both kinds of ship.
    std::vector<WorldUnit*> ships(units->userUnits().begin(), units->userUnits().end());
    ships.push_back(gunboat);
    for (WorldUnit* ship : ships) {
        SCOPED_TRACE(ship->gameObject()->name());
        WorldUnitBaseTarget* own = Target(ship);
        auto* weapon = ship->gameObject()->GetComponentInChildren<WorldUnitWeapon>();
        ASSERT_NE(weapon, nullptr) << "every ship is armed";
        ASSERT_NE(weapon->control(), nullptr);
        EXPECT_EQ(weapon->control()->controlType(), eWorldUnitControlType::AI);
        // Asking for the base trigger type finds guns and other attacks alike. All must name the
        // hull's own target, since that is what says whose side a hit comes from.
        for (auto* cannon :
             ship->gameObject()->GetComponentsInChildren<WorldUnitAttackTrigger>(true))
            EXPECT_EQ(cannon->ownTarget(), own);
        // The sights need the same owner, or they would judge friend and enemy for another ship.
        for (auto* sight : ship->gameObject()->GetComponentsInChildren<WorldUnitTargeting>(true))
            EXPECT_EQ(sight->ownTarget(), own);
    }
    // Four cannons on the broadside; the specials are the captains' own.
    auto* brigantine = units->userUnits()[1];
    EXPECT_EQ(
        brigantine->weapon()->GetComponentsInChildren<WorldUnitAttackTriggerProjectile>().size(),
        4u);
    auto* ring = units->userUnits()[0]->special()->GetComponent<WorldUnitSpecial>();
    auto* boost = brigantine->special()->GetComponent<WorldUnitSpecial>();
    // Both specials share one component type; the trigger behind it shows whether the right
    // template was built for each captain.
    EXPECT_NE(dynamic_cast<WorldUnitAttackTriggerAreaExpand*>(ring->attackTrigger()), nullptr);
    EXPECT_NE(dynamic_cast<WorldUnitAttackTriggerBoost*>(boost->attackTrigger()), nullptr);
    EXPECT_EQ(ring->control()->controlType(), eWorldUnitControlType::AI);
    EXPECT_FLOAT_EQ(units->userUnits()[0]->specialCharge(), 1) << "a new ship starts charged";
    EXPECT_EQ(gunboat->gameObject()->GetComponentInChildren<WorldUnitSpecial>(true), nullptr)
        << "NPCs carry no special";
}

TEST_F(Fight, ARivalSetsOffItsRingAmongTwoEnemiesAndHitsEachOnce) {
    Captains({{"ShipCutter", "WeaponLightCannon", "SpecialShockRing"}});
    WorldUnitUser* rival = units->userUnits()[0];
    WorldUnitNpc* first = Npc("NpcRaider", 0);
    WorldUnitNpc* second = Npc("NpcRaider", 1);
    ASSERT_TRUE(first && second);
    // Each raider lies 5 to the side and 3 ahead or astern, about 5.8 from the rival, so the ring
    // reaches both alike.
    Place(rival, {0, 0, -30});
    Place(first, {-5, 0, -27}, 90);
    Place(second, {5, 0, -33}, 90);
    // Every change is kept, because the charge starts to grow again at once and its final value
    // would not show that it had been emptied.
    std::vector<float> charges;
    rival->specialChargeChangedEvent.Subscribe([&](float c) { charges.push_back(c); });
    // The ring's blows among all the hits the two take (cannon shots do 12 or less).
    const float ringDamage = 30;
    int ringHits[2] = {0, 0};
    WorldUnitNpc* raiders[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        // The event gives the new hp, so the blow is the drop from the last value: 80 to 50 is the
        // ring, 80 to 68 is a cannon. Each handler owns its last value through a shared pointer,
        // as the loop's locals are gone when it is called.
        auto* health = &Health(raiders[i]);
        auto last = std::make_shared<float>(health->hp());
        health->hpChangedEvent.Subscribe([&, i, last](float hp, int) {
            if (std::abs(*last - hp - ringDamage) < 0.01f) ++ringHits[i];
            *last = hp;
        });
    }
    Seconds(2);
    ASSERT_FALSE(charges.empty()) << "the AI used its special";
    // Setting off the special empties the charge completely, and that is the first change seen.
    EXPECT_EQ(charges.front(), 0);
    EXPECT_EQ(ringHits[0], 1);
    EXPECT_EQ(ringHits[1], 1);
    EXPECT_EQ(Target(first)->lastAttacker(), Target(rival));
    // Two seconds out of 20 refill at most 0.1, so the limit of 0.2 leaves room and still rules
    // out a charge that was never spent.
    EXPECT_LT(rival->specialCharge(), 0.2f) << "recharging over 20 seconds";
}

TEST_F(Fight, ARaiderRamsACaptainOncePerContactAndBothArePushedApart) {
    Captains({{"ShipCutter", "WeaponLightCannon", "SpecialShockRing"}});
    WorldUnitUser* rival = units->userUnits()[0];
    WorldUnitNpc* raider = Npc("NpcRaider");
    ASSERT_NE(raider, nullptr);
    auto* ram = raider->Base()->GetComponent<WorldUnitAttackTriggerCollision>();
    ASSERT_NE(ram, nullptr) << "raiders ram";
    const float ramDamage = std::round(ram->attackValues().damageValues.damage);
    auto* cannon = raider->gameObject()->GetComponentInChildren<WorldUnitAttackTriggerProjectile>();
    ASSERT_NE(cannon, nullptr);
    ASSERT_GT(ramDamage, 0) << "the ram's level has its value";
    // Blows are told apart by their size alone, so a cannon that did the same damage would be
    // counted as a ram.
    ASSERT_NE(ramDamage, std::round(cannon->attackValues().damageValues.damage));
    // Bow to bow and touching, both at rest.
    Place(rival, {0, 0, -30});
    // Turned by 180, the raider points back along z at the rival, with 5 between the two centres.
    Place(raider, {0, 0, -25}, 180);
    // Clears whatever speed the ships picked up while the raider was coming in, so the pushing
    // apart cannot come from earlier motion.
    rival->Base()->rigidbody()->SetVelocity(Vector3::zero());
    raider->Base()->rigidbody()->SetVelocity(Vector3::zero());
    // The captain's contacts with the raider, and the ram's blows among all it takes.
    int contacts = 0, rams = 0;
    engine::Rigidbody* raiderBody = raider->Base()->rigidbody();
    auto* touches = rival->Base()->gameObject()->AddComponent<CollisionColliderListener>();
    touches->enterEvent.Subscribe([&](const engine::Collision& c) {
        // Compares bodies and not colliders, so a touch by whichever part of the raider counts,
        // while touches with other things do not.
        if (c.collider && c.collider->attachedRigidbody() == raiderBody) ++contacts;
    });
    float last = Health(rival).hp();
    Health(rival).hpChangedEvent.Subscribe([&](float hp, int) {
        // A drop that matches the ram's rounded damage is a ram; other drops only move last along,
        // so the next blow is measured from the right value.
        if (std::abs(last - hp - ramDamage) < 0.01f) ++rams;
        last = hp;
    });
    auto apart = [&] {
        return (rival->Base()->transform().position() - raider->Base()->transform().position())
            .magnitude();
    };
    int firstRam = -1;
    float apartAfterRam = 0;
    // 150 frames are 2.5 seconds at 60 a second, long enough for the ships to part and perhaps
    // touch again.
    for (int i = 0; i < 150; ++i) {
        loop.RunFrame();
        if (rams > 0 && firstRam < 0) firstRam = i;
        // Measured ten frames after the first ram, to give the push time to act. The ram must come
        // by frame 139, or the distance stays 0 and the last check fails.
        if (firstRam >= 0 && i == firstRam + 10) apartAfterRam = apart();
    }
    // Without at least one contact, the comparison below would pass as 0 against 0.
    ASSERT_GE(contacts, 1);
    EXPECT_EQ(rams, contacts) << "one blow per contact, however long it lasts";
    // The centres started 5 apart, so more than 6.5 means that the blow itself drove the ships
    // away from each other.
    EXPECT_GT(apartAfterRam, 6.5f) << "pushed apart";
}

}  // namespace
}  // namespace varnholt
