// A plunder battle through the real root scene, loading chain and frame loop, on the shipped
// arena with a battle definition of the test's own: how it ends, and the player's sinking.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/catalogue.h"
#include "engine/assets/json_reader.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/physics_world.h"
#include "engine/system/storage.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/ItemInfo.h"
#include "game/screens/ScreenController.h"
#include "game/setup/GameTypes.h"
#include "game/world/BattleInfo.h"
#include "game/world/BattleLaunch.h"
#include "game/world/BattlePlunderData.h"
#include "game/world/ScreenWorldPlunder.h"
#include "game/world/hud/ScreenWorldUICountdownTimer.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitUser.h"
#include "game/world/units/WorldUnitUserSpawnPoint.h"
#include "game/world/weapons/WorldUnitAttackProjectile.h"
#include "game/world/weapons/WorldUnitWeaponReloader.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

using Status = eScreenWorldStatus;

// Start has to come first in a test: it fills `screen` and `units`, which the other helpers and
// the tests use without a null check.
class PlunderBattle : public ::testing::Test {
protected:
    // The requested screen is a callable that holds `this`, so it is cleared before the fixture
    // goes. The body runs before the members are destroyed, so `dir` can still be read here.
    ~PlunderBattle() override {
        AppLoadingSteps::SetRequestedScreen(nullptr);
        std::filesystem::remove_all(dir);
    }

    // The arena with `users` users under a battle that ends on `endCondition`, a countdown of
    // `countdown` seconds and stars at 100 and 250 (a gem scores 100).
    void Start(const std::string& endCondition, int countdown, int users = 1) {
        // Storage is pointed at an emptied folder before the root scene loads, so a battle does
        // not start from what an earlier one saved.
        std::filesystem::remove_all(dir);
        engine::Storage::SetPersistentDataPathOverride(dir.string());
        // `endCondition` is pasted in as raw JSON, so it must be a whole array with its brackets,
        // such as ["CollectedAllStars"] or []. The definition's own userCount stays 1; `users`
        // goes in through the requested screen below.
        ASSERT_TRUE(engine::ReadJson(R"({ "id": "TestCove", "userCount": 1,
            "arenaArtSceneAssetId": { "asset": "PlunderCoveArt" },
            "arenaContentSceneAssetId": { "asset": "PlunderCoveContent" },
            "endCondition": )" + endCondition +
                                         R"(, "countdownTimer": )" + std::to_string(countdown) +
                                         R"(, "starScoreRequirements": [100, 250] })",
                                     "inline.json", battle));
        // Set before the root scene loads. `users` is copied into the callable but `battle` is
        // reached through `this` when it is called, so it must be filled by now.
        AppLoadingSteps::SetRequestedScreen(
            [this, users] { return BattleLaunch::WorldScreenFor(battle, users); });
        ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
        // Loading takes a number of frames, so this polls for up to 300 and stops as soon as the
        // world reports a status. If it never does, the checks after the loop fail instead of the
        // test hanging.
        for (int i = 0; i < 300; ++i) {
            screen = CurrentWorld();
            if (screen && screen->worldStatus() != Status::None) break;
            loop.RunFrame();
        }
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->worldStatus(), Status::Playing);
        units = screen->unitController();
        ASSERT_NE(units, nullptr);
        ASSERT_NE(units->playerUnit(), nullptr);
    }
    // Null while there is no screen controller, no current screen, or a current screen of another
    // type, so it can be polled while loading.
    ScreenWorldPlunder* CurrentWorld() const {
        ScreenController* screens = App::screen();
        return screens ? dynamic_cast<ScreenWorldPlunder*>(screens->GetCurrentScreen()) : nullptr;
    }
    // Hands the gems straight to the collected handler in the player's name, with no item in the
    // sea and no frame in between. Three gems make 300 points before the countdown has moved.
    void Collect(int gems) {
        const ItemInfo* gem = InfoAssets::Get<ItemInfo>("ItemGemItemInfo");
        ASSERT_NE(gem, nullptr);
        for (int i = 0; i < gems; ++i)
            screen->ItemControllerItemCollectedHandler(units->playerUnit(), gem);
    }
    // Runs whole frames until their delta times add up to `seconds`, so it can overshoot by part
    // of a frame. The tests leave a margin around their limits for that.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += engine::Time::deltaTime()) loop.RunFrame();
    }
    // Counts the lines and not just their presence, so a battle that ended twice would show up as
    // 2.
    int EndedLines() const {
        int ended = 0;
        for (const auto& line : log.lines)
            ended += line.text.find("Battle ended") != std::string::npos;
        return ended;
    }

    // Members are built from the top down and destroyed from the bottom up. The log therefore
    // records from before the world exists until after it is gone.
    test::LogCapture log;
    // Before the catalogue reads its index.
    bool registered = (RegisterAssetKinds(), RegisterGameTypes(), true);
    // One folder per process: the cases run side by side.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("varnholt_plunder_test_" + std::to_string(::getpid()));
    BattlePlunderInfo battle;
    std::vector<std::string> events;  // outlives the world, whose end removes the ships
    // The loop keeps to this world and must be declared after it, so that it is destroyed first.
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    engine::FrameLoop loop{world, engine::FrameLoop::Clock::Simulated};
    // Borrowed from the loaded scene, not owned here, and null until Start has found them.
    ScreenWorldPlunder* screen = nullptr;
    ScreenWorldUnitController* units = nullptr;
};

// One row gives two checkpoints: straight after the gems are handed over, and half a second after
// the one-second countdown is due to run out.
struct EndCase {
    const char* name;
    const char* endCondition;
    int gems;                // collected at once, before the countdown of 1 second runs out
    Status afterCollecting;  // and then
    Status afterCountdown;
};

class PlunderBattleEnd : public PlunderBattle, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PlunderBattleEnd, EndsOnlyOnTheConditionsItsDefinitionSets) {
    const EndCase& c = GetParam();
    Start(c.endCondition, 1);
    Collect(c.gems);
    // No frame has run since the gems were collected, so an end by stars has to happen inside the
    // handler call itself.
    EXPECT_EQ(screen->worldStatus(), c.afterCollecting);
    Seconds(1.5f);
    EXPECT_EQ(screen->worldStatus(), c.afterCountdown);
    // Expected at zero for each row, including those where the stars ended the battle first or the
    // countdown is no end condition.
    EXPECT_EQ(screen->countdownTimer()->remainingTime(), 0.0f);
    // In BothStarsFirst both conditions come true, the stars at once and the countdown a second
    // later, yet only the first may end the battle.
    EXPECT_EQ(EndedLines(), c.afterCountdown == Status::Ended ? 1 : 0);
    EXPECT_EQ(App::screen()->IsScreenInHierarchyOrQueue(eScreenType::BattleResults),
              c.afterCountdown == Status::Ended)
        << "an ended battle goes on to its results, a battle still playing stays";
    // The score is not capped at the last star: three gems give 300 although that star needs 250.
    EXPECT_EQ(screen->battleData()->teamScore(), 100 * c.gems);
}

// With stars at 100 and 250, two gems (200) earn the first star only, so that row keeps playing.
// The lambda turns each row's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Conditions, PlunderBattleEnd,
    ::testing::Values(
        // The third gem jumps past the last star.
        EndCase{"StarsPassedAtOnce", R"(["CollectedAllStars"])", 3, Status::Ended, Status::Ended},
        EndCase{"StarsOnlyCountdownDoesNothing", R"(["CollectedAllStars"])", 2, Status::Playing,
                Status::Playing},
        EndCase{"CountdownOnlyStarsDoNothing", R"(["CountdownTimerExpired"])", 3, Status::Playing,
                Status::Ended},
        EndCase{"BothStarsFirst", R"(["CollectedAllStars", "CountdownTimerExpired"])", 3,
                Status::Ended, Status::Ended},
        EndCase{"BothCountdownFirst", R"(["CollectedAllStars", "CountdownTimerExpired"])", 0,
                Status::Playing, Status::Ended},
        EndCase{"Neither", "[]", 3, Status::Playing, Status::Playing}),
    [](const auto& info) { return std::string(info.param.name); });

// A countdown of 0 means there is none, not one that has already run out. Expiry is the sole end
// condition here, so a wrong reading would end the battle.
TEST_F(PlunderBattle, NoCountdownIsHiddenAndNeverExpires) {
    Start(R"(["CountdownTimerExpired"])", 0);
    Seconds(3);
    EXPECT_FALSE(screen->countdownTimer()->isShown());
    EXPECT_EQ(screen->worldStatus(), Status::Playing);
}

TEST_F(PlunderBattle, ThePlayerIsRemovedThenKilledAndComesBackAtItsSpawnPoint) {
    // No end condition and no countdown, so nothing ends the battle during the respawn wait. Three
    // users are the player and two more.
    Start("[]", 0, 3);
    EXPECT_EQ(units->userUnits().size(), 3u);
    // Subscribed after Start, so the player's first creation is not in the list and a "created"
    // can only be the respawn.
    units->playerCreatedEvent.Subscribe([&](WorldUnitUser*) { events.push_back("created"); });
    units->playerRemovedEvent.Subscribe([&](WorldUnitUser*) { events.push_back("removed"); });
    units->playerKilledEvent.Subscribe([&](WorldUnitUser*) { events.push_back("killed"); });
    WorldUnitUserSpawnPoint* point = units->userSpawnPoints()[0];
    ASSERT_EQ(point->occupied(), units->playerUnit());

    // Kill takes effect at once: the events, the empty player and the spawn point's new status are
    // all checked before another frame runs.
    units->playerUnit()->Base()->health()->Kill();
    EXPECT_EQ(events, (std::vector<std::string>{"removed", "killed"}));
    EXPECT_EQ(units->playerUnit(), nullptr);
    EXPECT_EQ(point->status(), eSpawnStatus::Respawning);
    // The player's unit is gone by now, so its id is taken from the spawn point, which keeps the
    // user's details through the respawn.
    const std::string playerId = units->userSpawnPoints()[0]->userInfo().id;
    EXPECT_EQ(screen->battleData()->GetScoreDataForUser(playerId)->deaths(), 1);
    // The two checks stand on either side of the two-second wait: 1.8 seconds is too early, 4.8 in
    // total leaves ample room.
    Seconds(1.8f);
    EXPECT_EQ(units->playerUnit(), nullptr) << "the respawn waits two seconds";
    Seconds(3);
    ASSERT_NE(units->playerUnit(), nullptr);
    EXPECT_EQ(events.back(), "created");
    EXPECT_EQ(point->occupied(), units->playerUnit());
    EXPECT_EQ(units->userUnits().size(), 3u);
}

// The aiming stick as a person works it, through its named axes and button: a tap fires at
// what the guns picked (nothing here, so straight ahead), a drag and release fires the way the
// stick was pushed.
// With physics, and the named inputs taken at the start of each frame as the game's own loop
// does.
class PlunderFight : public PlunderBattle {
protected:
    // Input state is static and outlives the fixture, so it is reset before and after to keep one
    // case's input out of the next.
    PlunderFight() { engine::InputSystem::Reset(); }
    ~PlunderFight() override { engine::InputSystem::Reset(); }

    // Both attach to the world of the base class, so they are built after it and destroyed before
    // it.
    engine::PhysicsWorld physics{world};
    engine::InputDriver driver{&world};
};

TEST_F(PlunderFight, ThePlayersTapFiresAheadAndADragFiresWhereItPointed) {
    Start("[]", 0);
    engine::VirtualAxis aimX{"AimHorizontal"}, aimZ{"AimVertical"};
    engine::VirtualButton stick{"ActionJoystick"};
    engine::VirtualInput::Register(aimX);
    engine::VirtualInput::Register(aimZ);
    engine::VirtualInput::Register(stick);
    WorldUnitUser* player = units->playerUnit();
    // Far from every enemy, bow to +z.
    engine::Transform& hull = player->Base()->transform();
    // With no rotation, ahead is +z and starboard is +x, so the headings below can be checked on a
    // single axis.
    hull.SetPosition({-60, 0, -60});
    hull.SetRotation(engine::Quaternion::identity());
    auto* reloader = player->weapon()->GetComponent<WorldUnitWeaponReloader>();
    ASSERT_NE(reloader, nullptr);
    // The flight of the next shot fired: its heading over a few frames.
    auto nextShotHeading = [&] {
        // A new shot is one that is not in this list, so the lambda must be called straight after
        // the release. A shot fired in a frame before the call would count as old.
        auto before = world.FindObjectsOfType<WorldUnitAttackProjectile>();
        for (int i = 0; i < 10; ++i) {
            for (WorldUnitAttackProjectile* shot :
                 world.FindObjectsOfType<WorldUnitAttackProjectile>())
                if (std::find(before.begin(), before.end(), shot) == before.end()) {
                    engine::Vector3 from = shot->position();
                    loop.RunFrame();
                    engine::Vector3 d = shot->position() - from;
                    // Height is dropped so that the shot's arc does not count. In a unit vector, z
                    // above 0.95 means within about 18 degrees of dead ahead.
                    d.y = 0;
                    return d.normalized();
                }
            loop.RunFrame();
        }
        // No shot within ten frames gives a zero heading, which fails either direction check.
        return engine::Vector3::zero();
    };
    Seconds(0.5f);
    stick.Pressed();
    // The frame in between lets the driver take the stick as held before it is let go.
    loop.RunFrame();
    stick.Released();
    engine::Vector3 tap = nextShotHeading();
    EXPECT_GT(tap.z, 0.95f) << "straight ahead";
    EXPECT_TRUE(reloader->IsRecharging());

    // The first shot has to be reloaded before the second, or the drag could go unanswered for a
    // reason unrelated to aiming.
    Seconds(1.2f);
    ASSERT_FALSE(reloader->IsRecharging());
    stick.Pressed();
    aimX.SetValue(1);
    Seconds(0.6f);
    // No frame runs between centring the axis and the release, so the frame that sees the release
    // also sees an axis of 0. The shot must use the direction held before that.
    aimX.SetValue(0);  // the stick springs back as the finger leaves it
    stick.Released();
    engine::Vector3 drag = nextShotHeading();
    EXPECT_GT(drag.x, 0.9f) << "to starboard, where the stick was pushed";
}

}  // namespace
}  // namespace varnholt
