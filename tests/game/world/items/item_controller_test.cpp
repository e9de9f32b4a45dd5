// Treasure through the frame loop: a sunk ship's drop tossed onto its ring, homing on the
// nearest captain's ship, hopping back when that ship sinks, spawn points waiting for a ship,
// and the live count.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/defs/ItemDropTableInfo.h"
#include "game/world/items/WorldItemDispenser.h"
#include "game/world/items/WorldItemSpawnPoint.h"
#include "items_fixture.h"

namespace items_test {
namespace {

using varnholt::ItemDropTableInfo;
using varnholt::ScreenWorldItemController;
using varnholt::WorldItemDispenser;
using varnholt::WorldItemSpawnPoint;

// Distance in the sea plane: both heights are zeroed first, so a place in the air and one on the
// water compare by x and z alone.
float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

struct DropTest : ItemsTest {
    // Equal bounds on the amount make every drop exactly three items whatever the random state, as
    // many as the table has entries, so the tests can count on both.
    ItemDropTableInfo ThreeKinds() {
        ItemDropTableInfo table;
        table.dropAmountMin = table.dropAmountMax = 3;
        for (const char* a : {"ItemCoinsItemInfo", "ItemGoldBarItemInfo", "ItemGemItemInfo"})
            table.drops.emplace_back(a);
        return table;
    }
    // The dispenser sits on a child while position and yaw belong to the root, as on a ship, so
    // its world pose has to come through the parent. Build returns the root, hence the search
    // among its children. No yaws or distances are given, so the component's own defaults decide
    // the ring.
    WorldItemDispenser* Dispenser(Vector3 at, float yaw) {
        return Build(R"({ "objects": [ { "id": "ship", "position": )" + At(at) +
                     R"(, "rotation": [0, )" + std::to_string(yaw) + R"(, 0], "children": [
            { "id": "drop", "components": [ { "type": "WorldItemDispenser",
              "positionOffset": [0, 1.5, 0] } ] } ] } ] })")
            ->GetComponentInChildren<WorldItemDispenser>();
    }
};

TEST_F(DropTest, ThreeKindsLandWithinTheirTossTimeOnTheRingAroundTheShip) {
    // Reseeding in each round makes its toss repeatable whatever ran before, and three seeds try
    // three different tosses.
    for (uint64_t seed : {3u, 8u, 21u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        ScreenWorldItemController* controller = Controller();
        Vector3 ship{12, 0, -7};
        ItemDropTableInfo table = ThreeKinds();
        controller->CreateFromDispenser(Dispenser(ship, 35), &table);
        // A copy of the list, so index i means the same item through all the frames below.
        std::vector<WorldItem*> items = controller->items();
        ASSERT_EQ(items.size(), 3u);
        std::map<const varnholt::ItemInfo*, int> kinds;
        for (WorldItem* item : items) {
            EXPECT_EQ(item->state(), eItemState::Dropping);
            EXPECT_TRUE(item->applyRotation());
            EXPECT_FALSE(item->particleGlow()->isEmitting()) << "no glow in the air";
            ++kinds[item->info()];
        }
        EXPECT_EQ(kinds.size(), 3u) << "three consecutive entries of three: each kind once";

        // A time of -1 marks an item still in the air. The first frame that finds it out of
        // Dropping records time and place, and later frames leave them alone. An item that never
        // lands keeps -1 and fails the lower bound on the toss time.
        std::vector<float> landedAt(3, -1);
        std::vector<Vector3> landing(3);
        for (int frame = 1; frame <= 100; ++frame) {
            world.Step(kStep);
            for (size_t i = 0; i < 3; ++i)
                if (landedAt[i] < 0 && items[i]->state() != eItemState::Dropping) {
                    landedAt[i] = frame * kStep;
                    landing[i] = items[i]->transform().position();
                }
        }
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(landedAt[i], WorldItem::kDroppingDurationMin);
            // Landing is noticed only at the end of a whole frame, so it may be seen up to one
            // step late.
            EXPECT_LE(landedAt[i], WorldItem::kDroppingDurationMax + kStep);
            EXPECT_EQ(items[i]->state(), eItemState::Idle) << "no ship near";
            EXPECT_TRUE(items[i]->particleGlow()->isEmitting()) << "glowing on the water";
            EXPECT_FLOAT_EQ(landing[i].y, 0);
            // The last step may carry it one step's travel (at most 5 / 1 s) past its point.
            float d = Flat(landing[i], ship);
            // The slack is that one step's travel: 5 units per second for 0.02 s is 0.1.
            EXPECT_GE(d, 3 - 0.1f);
            EXPECT_LE(d, 5 + 0.1f);
        }
        EXPECT_GT(Flat(landing[0], landing[1]), 0.01f) << "independent points";
        EXPECT_GT(Flat(landing[1], landing[2]), 0.01f);
        // The world lives on through all the seeds, so the controller of this round has to go
        // before the next one builds its own.
        world.Destroy(controller->gameObject());
        Frames(1);
    }
}

TEST_F(DropTest, AShipThatPassedThroughTheRangeOfAFallingItemIsHomedOnAsItReachesTheSea) {
    ScreenWorldItemController* controller = Controller();
    WorldItem* item = controller->CreateItem(Kind("ItemCoinsItemInfo"), {}, {});
    item->SetStateDropping({}, true);
    engine::GameObject* ship = Ship({-3, 0, 0});
    // The ship must be noticed inside the range while the item is still falling. Moved away before
    // any frame had run, it would never have passed through.
    Frames(2);
    ship->transform().SetPosition({-30, 0, 0});  // well out of range before the item comes down
    // Stops at the first frame out of Dropping, so a landing that went to Idle first would show in
    // the next check.
    StepUntil([&] { return item->state() != eItemState::Dropping; }, 2);
    EXPECT_EQ(item->state(), eItemState::Gathering) << "never idle on the water";
    EXPECT_EQ(item->gatherTarget(), TargetOf(ship));
    EXPECT_FLOAT_EQ(item->gatherSpeed(), WorldItem::kGatherStartSpeed);

    float took = StepUntil([&] { return !collected.empty(); }, 3);
    ASSERT_EQ(collected.size(), 1u) << "drawn 28 units to the ship and collected";
    // Covering 28 units in under 2 s takes a mean speed above 14 units per second.
    EXPECT_LT(took, 2);
    EXPECT_EQ(collected[0], Kind("ItemCoinsItemInfo"));
    // The fixture's handler pushes to both lists for each event, so equal indices belong to the
    // same collection.
    EXPECT_EQ(collectors[0], UserOf(ship));
    EXPECT_EQ(controller->itemCount(), 0);
}

TEST_F(DropTest, TheNearestCaptainsShipWinsAndTheItemNeverSwitches) {
    // The two rows swap the distances, so the nearer ship is built first in one and second in the
    // other; a choice by build order would fail one of them.
    struct Row {
        float first, second;  // distances of the two captains' ships, built in this order
    } rows[] = {{3.5f, 4.5f}, {4.5f, 3.5f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.first);
        ScreenWorldItemController* controller = Controller();
        WorldItem* item = controller->CreateItem(Kind("ItemGoldBarItemInfo"), {}, {});
        // Half the hull's length is 2.5, so its end reaches z = 0, where the item lies: being
        // ignored cannot be a matter of range.
        engine::GameObject* npc = Ship({0, 0, 2.5f}, false);  // nearest, but never attracts
        engine::GameObject* a = Ship({r.first, 0, 0});
        engine::GameObject* b = Ship({-r.second, 0, 0});
        Frames(2);
        ASSERT_EQ(item->state(), eItemState::Gathering);
        engine::GameObject* nearer = r.first < r.second ? a : b;
        engine::GameObject* farther = nearer == a ? b : a;
        EXPECT_EQ(item->gatherTarget(), TargetOf(nearer));
        // The nearer ship sails off and the other closes in: the item still follows the first.
        nearer->transform().SetPosition({0, 0, 60});
        // The end of this hull is now 6 - 2.5 = 3.5 from the origin while the followed ship is
        // about 60 away, so an item that chose again by distance would switch.
        farther->transform().SetPosition({0, 0, -6});
        Frames(10);
        EXPECT_EQ(item->gatherTarget(), TargetOf(nearer));
        // The followed ship was put at positive z and the other at negative z, so the sign tells
        // which one is being chased.
        EXPECT_GT(item->transform().position().z, 1) << "moving towards it";
        // Both rows share one world, and a ship left behind could attract the next row's item.
        for (engine::GameObject* go : {npc, a, b, controller->gameObject()}) world.Destroy(go);
        Frames(1);
    }
}

TEST_F(DropTest, WhenTheHomingShipSinksTheItemHopsBackToIdleAndAnotherShipCanGatherIt) {
    ScreenWorldItemController* controller = Controller();
    WorldItem* item = controller->CreateItem(Kind("ItemChestItemInfo"), {}, {});
    engine::GameObject* homed = Ship({0, 0, -5.5f});
    engine::GameObject* other = Ship({40, 0, 0});
    Frames(2);
    ASSERT_EQ(item->gatherTarget(), TargetOf(homed));
    // Sent far off so that the item is under way, not yet collected, when its ship sinks.
    homed->transform().SetPosition({0, 0, -25});
    Frames(5);
    Vector3 before = item->transform().position();
    // Destroying the root takes the hull and its target along, so the item loses what it was
    // homing on.
    world.Destroy(homed);
    Frames(2);
    EXPECT_EQ(item->state(), eItemState::Dropping);
    EXPECT_GT(item->velocity().y, 0) << "hops up";
    float took = StepUntil([&] { return item->state() != eItemState::Dropping; }, 2);
    EXPECT_LE(took, WorldItem::kDroppingDurationMax + 2 * kStep);
    EXPECT_EQ(item->state(), eItemState::Idle);
    // Compared with the place just before the sinking: the hop must neither carry on after the
    // lost ship nor return to where the item was created.
    EXPECT_LT(Flat(item->transform().position(), before), 0.5f) << "lands where it was";

    // Placed relative to the landed item, with the hull's side 4 - 1 = 3 away, to show that losing
    // one target leaves the item free to take another.
    other->transform().SetPosition(item->transform().position() + Vector3(4, 0, 0));
    Frames(2);
    EXPECT_EQ(item->state(), eItemState::Gathering);
    EXPECT_EQ(item->gatherTarget(), TargetOf(other));
}

TEST_F(DropTest, ASpawnPointsItemGlowsOnThePointUntilAShipComesWithinItsRange) {
    Vector3 point{20, 0, 20};
    ScreenWorldItemController* controller = Controller(point);
    ASSERT_EQ(controller->itemSpawnPoints().size(), 1u);
    WorldItemSpawnPoint* spawnPoint = controller->itemSpawnPoints()[0];
    int depleted = 0;
    spawnPoint->depletedEvent.Subscribe([&](WorldItemSpawnPoint*) { ++depleted; });
    controller->SetSpawnPointsActive({spawnPoint});
    controller->SetSpawnPointsActive({spawnPoint});  // already active: nothing more
    ASSERT_EQ(controller->itemCount(), 1);
    WorldItem* item = spawnPoint->occupied();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->info(), Kind("ItemGemItemInfo"));
    EXPECT_FLOAT_EQ(item->gatherCollider()->radius(), 15);

    // The hull's side is 1 from its centre: 0.5 outside the range, then 1 inside.
    engine::GameObject* ship = Ship(point + Vector3(16.5f, 0, 0));
    // A full second, so a range that reached too far would have time to show.
    Frames(50);
    EXPECT_EQ(item->state(), eItemState::Idle);
    EXPECT_TRUE(item->particleGlow()->isEmitting());
    EXPECT_LT(Flat(item->transform().position(), point), 1e-4f) << "stays on the point";
    ship->transform().SetPosition(point + Vector3(15, 0, 0));
    Frames(2);
    EXPECT_EQ(item->state(), eItemState::Gathering);

    StepUntil([&] { return depleted > 0; }, 3);
    EXPECT_EQ(depleted, 1);
    // Comparing the whole list checks the number of collections as well as the collector.
    EXPECT_EQ(collectors, std::vector<varnholt::WorldUnitUser*>{UserOf(ship)});
    EXPECT_EQ(spawnPoint->occupied(), nullptr);
    EXPECT_EQ(controller->itemCount(), 0);
    Frames(50);
    EXPECT_EQ(controller->itemCount(), 0) << "never respawns by itself";
}

TEST_F(DropTest, TheLiveCountFollowsCreationRemovalAndOneCollectionPerItem) {
    ScreenWorldItemController* controller = Controller();
    ItemDropTableInfo table = ThreeKinds();
    controller->CreateFromDispenser(Dispenser({-20, 0, 0}, 0), &table);
    WorldItem* lone = controller->CreateItem(Kind("ItemGemItemInfo"), {10, 0, 0}, {});
    controller->SetSpawnPointsActive(controller->itemSpawnPoints());
    // Three from the dispenser, the lone one and the spawn point's gem.
    EXPECT_EQ(controller->itemCount(), 5);

    // The lone item is needed for the collection below, so this relies on it not being first in
    // the list; it was created after the three drops.
    controller->RemoveItem(controller->items()[0]);
    EXPECT_EQ(controller->itemCount(), 4);
    // Two ships touch the lone item in the same step: it is collected once.
    engine::GameObject* first = Ship({10, 0, 1.5f});
    // With a half length of 2.5 the hulls span z from -1 to 4 and from -4 to 1, so both cover the
    // item at z = 0.
    engine::GameObject* second = Ship({10, 0, -1.5f});
    Frames(2);
    ASSERT_EQ(collected.size(), 1u);
    // Which of the two touches counts first is left open, so either captain is accepted.
    EXPECT_TRUE(collectors[0] == UserOf(first) || collectors[0] == UserOf(second));
    EXPECT_EQ(collected[0], Kind("ItemGemItemInfo"));
    EXPECT_EQ(controller->itemCount(), 3);
    std::vector<WorldItem*> live = controller->items();
    // The pointer is only compared, not followed, since the item may already be gone.
    EXPECT_EQ(std::count(live.begin(), live.end(), lone), 0);
    // One more frame would bring out a late second collection by the other ship.
    Frames(1);
    EXPECT_EQ(collected.size(), 1u);
}

}  // namespace
}  // namespace items_test
