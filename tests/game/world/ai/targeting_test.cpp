/*
 * Checks which ship a targeting sensor chooses as others enter, leave, vanish or are paused away.
 * AddSensor moors a User ship with a trigger sphere and logs its found and lost events in order,
 * while AddShip and Move bring other ships in and out of that sphere. Frames have to run after
 * each change before the log or the current target is read. The log shows what the current target
 * alone cannot: that a loss is reported once, and that a switch between two targets reports no
 * loss.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai_fixture.h"
#include "game/world/ai/WorldUnitBaseTarget.h"
#include "game/world/ai/WorldUnitTargeting.h"

namespace ai_test {
namespace {

using varnholt::WorldUnitBaseTarget;
using varnholt::WorldUnitTargeting;

// A moored User ship whose targeting range is a sphere of radius 20, and a log of what it
// reported (found: the target, lost: null).
struct TargetingTest : AiTest {
    struct Sensor {
        WorldUnitTargeting* targeting = nullptr;
        // The pointers serve as identities to compare and are not followed, so an entry may
        // outlast the ship it names.
        std::vector<WorldUnitBaseTarget*> events;
    };
    Sensor& AddSensor(Vector3 at) {
        engine::GameObject* ship = Build(Moored(at, "User", R"(, { "id": "range", "components": [
            { "type": "SphereCollider", "isTrigger": true, "radius": 20 },
            { "type": "WorldUnitTargeting", "ownTarget": "target" } ] })"));
        auto& sensor = sensors.emplace_back(std::make_unique<Sensor>());
        sensor->targeting = ship->GetComponentInChildren<WorldUnitTargeting>();
        // The handlers keep this raw pointer, which stays good because the sensor lives on the
        // heap and does not move when the vector grows.
        Sensor* s = sensor.get();
        s->targeting->targetFoundEvent.Subscribe(
            [s](engine::Ref<WorldUnitBaseTarget> t) { s->events.push_back(t.get()); });
        s->targeting->targetLostEvent.Subscribe([s] { s->events.push_back(nullptr); });
        return *s;
    }
    WorldUnitBaseTarget* AddShip(Vector3 at, const char* group = "Default") {
        return Build(Moored(at, group))->GetComponentInChildren<WorldUnitBaseTarget>();
    }
    void Move(WorldUnitBaseTarget* ship, Vector3 to) {
        // The target sits on a child of the ship, so it is the parent that is moved and the whole
        // ship goes with it.
        ship->transform().parent()->SetPosition(to);
        Frames(2);
    }
    std::vector<std::unique_ptr<Sensor>> sensors;
};

TEST_F(TargetingTest, AtEqualDistanceTheShipThatEnteredLaterIsChosen) {
    // Run with either side first, so a rule that preferred east or west would fail one of the
    // rounds.
    for (bool eastFirst : {true, false}) {
        SCOPED_TRACE(eastFirst ? "east first" : "west first");
        // The two rounds are 200 apart, so ships left over from the first are far outside the
        // second sensor's 20.
        Sensor& sensor = AddSensor({0, 0, 100 * (eastFirst ? 1 : -1)});
        // Distances are laid out from the sensor itself, which need not sit at the ship's own
        // position.
        Vector3 centre = sensor.targeting->transform().position();
        Vector3 first = centre + Vector3(eastFirst ? 10 : -10, 0, 0);
        Vector3 second = centre + Vector3(eastFirst ? -10 : 10, 0, 0);
        WorldUnitBaseTarget* a = AddShip(first);
        Frames(2);
        WorldUnitBaseTarget* b = AddShip(second);
        Frames(2);
        EXPECT_FLOAT_EQ(sensor.targeting->calculatedUnitDistance(), 10);
        EXPECT_EQ(sensor.events, (std::vector<WorldUnitBaseTarget*>{a, b}));
        EXPECT_EQ(sensor.targeting->targetUnit(), b);
        // Nearer by a little: the earlier one wins after all.
        Move(a, first * 0.99f + centre * 0.01f);
        // The earlier ship is now 9.9 away against the other's 10, and distance counts before
        // order of entry.
        EXPECT_EQ(sensor.targeting->targetUnit(), a);
    }
}

TEST_F(TargetingTest, LeavingRangeLosesTheTargetAndReenteringFindsItAgain) {
    Sensor& sensor = AddSensor({});
    WorldUnitBaseTarget* friendly = AddShip({5, 0, 0}, "User");
    WorldUnitBaseTarget* enemy = AddShip({12, 0, 0});
    Frames(2);
    // Friend and enemy both count as in range, but the sensor's own ship does not.
    EXPECT_EQ(sensor.targeting->unitsInRange().size(), 2u);
    // The friend is nearer, at 5 against 12, so choosing by distance alone would have reported it.
    EXPECT_EQ(sensor.events, (std::vector<WorldUnitBaseTarget*>{enemy})) << "friends are skipped";

    Move(enemy, {40, 0, 0});
    EXPECT_EQ(sensor.events, (std::vector<WorldUnitBaseTarget*>{enemy, nullptr}));
    EXPECT_FALSE(sensor.targeting->targetFound());
    Frames(10);
    EXPECT_EQ(sensor.events.size(), 2u) << "lost once";
    Move(enemy, {-15, 0, 0});
    EXPECT_EQ(sensor.events, (std::vector<WorldUnitBaseTarget*>{enemy, nullptr, enemy}));

    // Sunk and removed: it leaves no exit, yet is lost once and dropped from the range.
    engine::Destroy(enemy->transform().parent()->gameObject());
    // From here on enemy is just a value to compare with the log, as its ship has been destroyed.
    Frames(2);
    EXPECT_EQ(sensor.events, (std::vector<WorldUnitBaseTarget*>{enemy, nullptr, enemy, nullptr}));
    EXPECT_EQ(sensor.targeting->unitsInRange().size(), 1u);
    EXPECT_EQ(sensor.targeting->unitsInRange()[0].get(), friendly);
}

TEST_F(TargetingTest, PausingDropsEveryTargetOnceAndFindsNothingUntilUnpaused) {
    // The sensors stand 40 apart, so a ship half way between them touches the edge of both
    // spheres.
    Sensor& west = AddSensor({-20, 0, 0});
    Sensor& east = AddSensor({20, 0, 0});
    WorldUnitBaseTarget* enemy = AddShip({0, 0, 0});
    Frames(2);
    ASSERT_EQ(west.targeting->targetUnit(), enemy);
    ASSERT_EQ(east.targeting->targetUnit(), enemy);

    varnholt::WorldPause::SetPaused(true);
    // It arrives during the pause, 10 from the west sensor and 50 from the east one, so only the
    // west can gain it later.
    WorldUnitBaseTarget* nearer = AddShip({-30, 0, 0});
    Frames(20);
    for (Sensor* s : {&west, &east}) {
        // Twenty paused frames add a single loss to each log and no find, not even for the ship
        // that has just arrived.
        EXPECT_EQ(s->events, (std::vector<WorldUnitBaseTarget*>{enemy, nullptr}));
        EXPECT_EQ(s->targeting->targetUnit(), nullptr);
    }

    varnholt::WorldPause::SetPaused(false);
    Frames(1);
    // One frame is enough to choose again, and the west now takes the ship at 10 over the one at
    // 20.
    EXPECT_EQ(west.targeting->targetUnit(), nearer);
    EXPECT_EQ(east.targeting->targetUnit(), enemy);
}

}  // namespace
}  // namespace ai_test
