// Depletion objectives over the spawn points below them: their own count against the
// threshold, or the arena controller's live count.
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/items/WorldItem.h"
#include "game/world/scripting/ScreenWorldObjectiveDepleteSpawnPoint.h"
#include "tests/game/world/scripting/scripting_fixture.h"

namespace scripting_test {
namespace {

using varnholt::ScreenWorldObjectiveDepleteItemSpawnPoint;
using varnholt::ScreenWorldObjectiveDepleteUnitNpcSpawnPoint;
using varnholt::WorldItemSpawnPoint;
using varnholt::WorldUnitNpcSpawnPoint;

// Checks when a depletion objective reports completion, for ship spawn points and for item spawn
// points. Each scene is built from JSON with a controller at the root, the objective on its child
// and three spawn points below the objective. The ship tests raise a point's depleted event by
// hand, so no ship has to exist. The item test uses real gems, because it sets the objective's own
// tally against the controller's live count. Completion is an event that can fire repeatedly, so
// the tests compare counts rather than a flag.
struct NpcCase {
    const char* name;
    int threshold;
    // Running totals, not increments. With threshold 1 the three sinkings leave 2, 1 and 0 points,
    // and each result at or below 1 fires the event again, which gives 0, 1, 2.
    std::vector<int> completionsAfterEachSinking;  // of three points, in order
};

class NpcObjective : public ScriptingTest {
protected:
    // Leaves the objective inactive, so each test chooses when to activate it. The completion
    // counter is subscribed here, ahead of any activation, and therefore misses nothing.
    void BuildObjective(int threshold) {
        Build(R"({ "id": "units", "components": [ { "type": "ScreenWorldUnitController" } ],
          "children": [ { "id": "wave", "name": "Wave", "components": [
            { "type": "ScreenWorldObjectiveDepleteUnitNpcSpawnPoint", "completeOnRemainingUnitCount": )" +
              std::to_string(threshold) + R"( } ], "children": [
              { "id": "p0", "components": [ { "type": "WorldUnitNpcSpawnPoint" } ] },
              { "id": "p1", "components": [ { "type": "WorldUnitNpcSpawnPoint" } ] },
              { "id": "p2", "components": [ { "type": "WorldUnitNpcSpawnPoint" } ] } ] } ] })");
        objective = Get<ScreenWorldObjectiveDepleteUnitNpcSpawnPoint>("Wave");
        ASSERT_NE(objective, nullptr);
        ASSERT_EQ(objective->spawnPoints().size(), 3u);
        EXPECT_NE(objective->unitController(), nullptr);
        objective->completeEvent.Subscribe([this](auto*) { ++completions; });
    }
    // What a sinking tells the point's listeners.
    void Sink(size_t i) {
        // The index follows the objective's own list, which the build asserted to hold three
        // points, so it must stay below 3.
        WorldUnitNpcSpawnPoint* point = objective->spawnPoints()[i];
        point->depletedEvent.Invoke(point);
    }
    ScreenWorldObjectiveDepleteUnitNpcSpawnPoint* objective = nullptr;
    int completions = 0;
};

class NpcDepletion : public NpcObjective, public ::testing::WithParamInterface<NpcCase> {};

TEST_P(NpcDepletion, CompletesOnceNoMoreThanTheThresholdIsLeftAndAgainAfter) {
    BuildObjective(GetParam().threshold);
    objective->Activate();
    std::vector<int> seen;
    for (size_t i = 0; i < 3; ++i) {
        Sink(i);
        seen.push_back(completions);
    }
    EXPECT_EQ(seen, GetParam().completionsAfterEachSinking);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, NpcDepletion,
                         ::testing::Values(NpcCase{"AllOfThem", 0, {0, 0, 1}},
                                           NpcCase{"OneLeft", 1, {0, 1, 2}},
                                           NpcCase{"TwoLeft", 2, {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NpcObjective, DisarmedItHearsNothingAndForgetsWhatWasDepleted) {
    BuildObjective(1);
    EXPECT_FALSE(objective->isActive());
    Sink(0);
    objective->Activate();
    // One counted sinking leaves two points, above the threshold of 1. Had the sinking before
    // activation counted as well, only one would be left and the objective would have completed.
    Sink(1);
    EXPECT_EQ(objective->depletedSpawnPoints().size(), 1u) << "unarmed sinkings do not count";
    objective->Deactivate();
    EXPECT_TRUE(objective->depletedSpawnPoints().empty());
    Sink(0);
    Sink(2);
    EXPECT_EQ(completions, 0);
    // Activating again starts from an empty tally. Two events from the same point must leave two
    // points undepleted; counting both would leave one and complete the objective.
    objective->Activate();
    Sink(2);
    Sink(2);
    EXPECT_EQ(completions, 0) << "a point is depleted once";
}

// Three gem points of the objective; the third point's gem is taken away without being
// gathered, the first is gathered.
struct ItemCase {
    const char* name;
    // True compares the threshold with the controller's item count, false with the objective's own
    // undepleted points.
    bool useGlobalSpawnPointCount;
    int completions;
};

class ItemDepletion : public ScriptingTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemDepletion, TheGlobalCountCompletesBeforeItsOwnPointsAreDepleted) {
    // The first literal is wrapped in a string because the flag's text is a plain character
    // pointer, and two such pointers cannot be joined with a plus.
    Build(std::string(R"({ "id": "items", "components": [ { "type": "ScreenWorldItemController" } ],
      "children": [ { "id": "loot", "name": "Loot", "components": [
        { "type": "ScreenWorldObjectiveDepleteItemSpawnPoint", "completeOnRemainingItemCount": 1,
          "useGlobalSpawnPointCount": )") +
          (GetParam().useGlobalSpawnPointCount ? "true" : "false") + R"( } ], "children": [
          { "id": "p0", "position": [0, 0, 0], "components": [ { "type": "WorldItemSpawnPoint", "itemInfo": { "asset": "ItemGemItemInfo" } } ] },
          { "id": "p1", "position": [20, 0, 0], "components": [ { "type": "WorldItemSpawnPoint", "itemInfo": { "asset": "ItemGemItemInfo" } } ] },
          { "id": "p2", "position": [40, 0, 0], "components": [ { "type": "WorldItemSpawnPoint", "itemInfo": { "asset": "ItemGemItemInfo" } } ] } ] } ] })");
    auto* objective = Get<ScreenWorldObjectiveDepleteItemSpawnPoint>("Loot");
    ASSERT_NE(objective, nullptr);
    int completions = 0;
    objective->completeEvent.Subscribe([&](auto*) { ++completions; });
    objective->Activate();
    const auto& points = objective->spawnPoints();
    // The false argument does not switch the points off: the controller counts three items
    // straight afterwards.
    for (WorldItemSpawnPoint* point : points) point->SetActive(false);
    varnholt::ScreenWorldItemController* items = objective->itemController();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->itemCount(), 3);
    // Takes a gem away without a gathering, which lowers the live count to 2 but adds nothing to
    // the objective's depleted points.
    points[2]->SetInactive(true);
    Frames(2);
    EXPECT_EQ(items->itemCount(), 2);
    varnholt::WorldItem* gem = points[0]->occupied();
    ASSERT_NE(gem, nullptr);
    gem->requestCollectEvent.Invoke(gem, nullptr);
    EXPECT_EQ(items->itemCount(), 1);
    EXPECT_EQ(objective->depletedSpawnPoints().size(), 1u);
    // The live count is now 1, which meets the threshold of 1. The objective's own tally still has
    // two of three points left, so that case stays at zero completions.
    EXPECT_EQ(completions, GetParam().completions);
}

INSTANTIATE_TEST_SUITE_P(Counts, ItemDepletion,
                         ::testing::Values(ItemCase{"Global", true, 1}, ItemCase{"Own", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scripting_test
