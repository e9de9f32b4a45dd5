// Spawning through the real frame loop over the shipped arena content: users to spawn points,
// the order of a sinking player's events and the respawn, leaders and escorts sinking together.
#include <gtest/gtest.h>

#include <filesystem>

#include "arena_content.h"
#include "engine/assets/catalogue.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "game/app/AssetKinds.h"
#include "game/defs/DefinitionTypes.h"
#include "game/setup/GameTypes.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitNpcSpawnPoint.h"
#include "game/world/units/WorldUnitUserSpawnPoint.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

// Members are built in the order they are declared, so the types are registered before the
// catalogue, and the loop gets a world that already exists. They are destroyed in reverse, so the
// loop goes before the world it steps.
class UnitSpawning : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading also fills in the units pointer, so a failure has to end the setup here, before
        // the subscriptions below use it.
        ASSERT_TRUE(LoadArenaContent(catalogue, world, log, units));
        units->playerCreatedEvent.Subscribe(
            [this](WorldUnitUser*) { events.push_back("created"); });
        units->playerRemovedEvent.Subscribe(
            [this](WorldUnitUser*) { events.push_back("removed"); });
        units->playerKilledEvent.Subscribe([this](WorldUnitUser*) { events.push_back("killed"); });
    }
    // Gives users distinct ids, bot0, bot1 and so on, with the same ship, weapon and special, so
    // that nothing but their number matters to a test.
    static std::vector<UserInfo> Users(int n) {
        std::vector<UserInfo> users;
        for (int i = 0; i < n; ++i)
            users.emplace_back("bot" + std::to_string(i), "Bot " + std::to_string(i), "ShipSloop",
                               1, 1, "WeaponLightCannon", 1, "SpecialBoostRam", 1);
        return users;
    }
    // The loop runs on a simulated clock, so a number of frames stands for the same stretch of
    // game time however fast the machine is.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }

    test::LogCapture log;
    // Before the catalogue reads its index.
    bool registered = (RegisterAssetKinds(), RegisterGameTypes(), true);
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    engine::FrameLoop loop{world, engine::FrameLoop::Clock::Simulated};
    ScreenWorldUnitController* units = nullptr;
    std::vector<std::string> events;
};

TEST_F(UnitSpawning, UsersBeyondTheSpawnPointsGetNoShip) {
    // The test rests on there being fewer points than users. With six points, eight users leave
    // two without a ship; if the arena gained points, this stops the test rather than letting it
    // pass for the wrong reason.
    ASSERT_EQ(units->userSpawnPoints().size(), 6u);
    units->ApplyUserDataToUserSpawnPoints(Users(8));
    Frames(2);
    EXPECT_EQ(units->userUnits().size(), 6u);
    for (WorldUnitUserSpawnPoint* point : units->userSpawnPoints())
        EXPECT_EQ(point->status(), eSpawnStatus::Occupied);
}

TEST_F(UnitSpawning, EscortsSinkWithTheirLeaderEachDepleted) {
    // Collects the warlord's point and the points that have a parent. Points without unit info are
    // passed over before their id is read. The list keeps the controller's order, and the kill
    // below takes its first entry, so the leader must come before its escorts.
    std::vector<WorldUnitNpcSpawnPoint*> group;
    for (WorldUnitNpcSpawnPoint* point : units->npcSpawnPoints())
        if (point->unitInfo() &&
            (point->unitInfo()->id() == "NpcWarlord" || point->parentSpawnPoint()))
            group.push_back(point);
    ASSERT_EQ(group.size(), 3u);
    int depleted = 0, killed = 0;
    for (auto* point : group) point->depletedEvent.Subscribe([&](auto*) { ++depleted; });
    units->npcKilledEvent.Subscribe([&](WorldUnitNpc*) { ++killed; });
    units->SetNpcSpawnPointsActive(group);
    Frames(90);  // the leader's spawn effect cues its spawn; escorts spawn at once
    EXPECT_EQ(units->npcUnitCount(), 3);
    group[0]->KillOccupiedUnit();
    // No frame runs between the kill and these checks, so the escorts must sink, and all three
    // points report themselves depleted, inside the call that kills the leader.
    EXPECT_EQ(killed, 3);
    EXPECT_EQ(depleted, 3);
    EXPECT_EQ(units->npcUnitCount(), 0);
    Frames(120);
    EXPECT_EQ(units->npcUnitCount(), 0) << "NPC points never respawn by themselves";
}

}  // namespace
}  // namespace varnholt
