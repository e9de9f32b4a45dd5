// The pooled arenas as shipped, through the real start-up and frame loop: they open straight into
// play, every wave that is sunk is followed by the next, the chain comes round to the first
// wave again, and the sea never holds more enemy ships than the arena has spawn points.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/life.h"
#include "game/world/ScreenWorldPlunder.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitNpc.h"
#include "tests/support/headless_battle.h"

namespace varnholt {
namespace {

class PooledWaves : public ::testing::TestWithParam<const char*> {};

TEST_P(PooledWaves, EverySunkWaveIsFollowedAndTheSeaHoldsNoMoreShipsThanSpawnPoints) {
    test::HeadlessBattle battle({.battleId = GetParam(), .users = 1, .seed = 5});
    ASSERT_TRUE(battle.rootLoaded());
    ASSERT_TRUE(battle.RunUntilPlaying());
    ScreenWorldPlunder* screen = battle.screen();
    ScreenWorldUnitController* units = screen->unitController();
    ASSERT_NE(units, nullptr);
    battle.RunFrames(2);
    EXPECT_FALSE(ScreenWorld::isPaused()) << "no cut-scene opens the arena: it starts at once";

    const int points = static_cast<int>(units->npcSpawnPoints().size());
    int spawned = 0, most = 0;
    units->npcSpawnedEvent.Subscribe([&](WorldUnitNpc*) { ++spawned; });
    // Two turns round a chain of three waves.
    for (int wave = 0; wave < 6; ++wave) {
        SCOPED_TRACE(wave);
        for (int frame = 0; frame < 300 && units->npcUnitCount() == 0; ++frame) {
            battle.RunFrames(1);
            most = std::max(most, units->npcUnitCount());
        }
        battle.RunFrames(60);  // the rest of the wave out of its spawn effects
        most = std::max(most, units->npcUnitCount());
        ASSERT_GT(units->npcUnitCount(), 0) << "a new wave within ten seconds";
        // Escorts come out at once, ahead of their leader: a pass sinks those too.
        for (int pass = 0; pass < 3 && units->npcUnitCount() > 0; ++pass) {
            std::vector<engine::Ref<WorldUnitNpc>> afloat(units->npcUnits().begin(),
                                                          units->npcUnits().end());
            for (const engine::Ref<WorldUnitNpc>& npc : afloat) {
                WorldUnitBaseHealth* health = npc.get() ? npc->Base()->health() : nullptr;
                if (health && !health->IsDead()) health->Kill();
            }
        }
        EXPECT_EQ(units->npcUnitCount(), 0);
    }
    EXPECT_LE(most, points);
    EXPECT_GT(spawned, points) << "the chain came round to waves already sunk";
    EXPECT_EQ(screen->worldStatus(), eScreenWorldStatus::Playing);
}

INSTANTIATE_TEST_SUITE_P(Arenas, PooledWaves, ::testing::Values("PlunderCove", "SmugglersStrait"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace varnholt
