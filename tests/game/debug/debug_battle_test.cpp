// Debug keys in a battle on the shipped arenas, through the real root scene, loading chain and
// frame loop: god mode on the user ships, completing script steps and ending the battle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/assets/catalogue.h"
#include "engine/assets/json_reader.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/system/storage.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/debug/DebugDefs.h"
#include "game/screens/ScreenController.h"
#include "game/setup/GameTypes.h"
#include "game/world/BattleInfo.h"
#include "game/world/BattleLaunch.h"
#include "game/world/ScreenWorld.h"
#include "game/world/scripting/ScreenWorldProgressionActivator.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitUser.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

using engine::KeyCode;

// Runs the game from its Root scene. A test calls Start, or StartPlunderCove, to reach a playing
// battle, then presses keys through the driver and reads the result from screen. The storage path,
// the input system and the requested screen are shared by the process, so Start prepares the first
// two and its route sets the third; TearDown clears the input and the request.
class DebugBattle : public ::testing::Test {
protected:
    // The loading chain ends in the battle `route` asks for, with the world Playing.
    void Start(const std::function<void()>& route) {
        // Files left in the folder would otherwise be read as saved data.
        std::filesystem::remove_all(dir);
        engine::Storage::SetPersistentDataPathOverride(dir.string());
        engine::InputSystem::Reset();
        driver.emplace(&world);
        // The route has to be set before Root loads, because the loading chain then follows it.
        route();
        ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
        // Ends as soon as a world is playing; the limit of 300 frames turns a stuck load into a
        // failure below instead of an endless loop.
        for (int i = 0; i < 300 && !DebugDefs::GetPlayingWorldScreen(); ++i) loop.RunFrame();
        screen = DebugDefs::GetPlayingWorldScreen();
        ASSERT_NE(screen, nullptr);
    }
    void StartPlunderCove() {
        Start([] { BattleLaunch::RouteRequestedBattle("PlunderCove", 3); });
        ASSERT_EQ(screen->unitController()->userUnits().size(), 3u);
    }
    // The names of the progression activators switched on now.
    std::vector<std::string> ActiveSteps() const {
        std::vector<std::string> names;
        for (auto* activator : world.FindObjectsOfType<ScreenWorldProgressionActivator>(true))
            if (activator->isActive()) names.push_back(activator->gameObject()->name());
        return names;
    }
    void TearDown() override {
        // The request can hold a callable that refers to this fixture's battle, so it must not
        // stay behind for the next test.
        AppLoadingSteps::SetRequestedScreen(nullptr);
        engine::InputSystem::Reset();
        std::filesystem::remove_all(dir);
    }
    // Takes two frames: one sees the key down and the next sees it up, so that a second Tap of the
    // same key counts as a new press.
    void Tap(KeyCode key) {
        driver->KeyDown(key);
        loop.RunFrame();
        driver->KeyUp(key);
        loop.RunFrame();
    }
    std::vector<WorldUnitBaseHealth*> UserHealths() const {
        std::vector<WorldUnitBaseHealth*> out;
        for (WorldUnitUser* unit : screen->unitController()->userUnits())
            out.push_back(unit->Base()->health());
        return out;
    }
    test::LogCapture log;
    bool registered = (RegisterAssetKinds(), RegisterGameTypes(), true);
    // The process id keeps test processes running side by side from deleting each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("varnholt_debug_battle_" + std::to_string(::getpid()));
    BattlePlunderInfo battle;  // outlives the world, whose screen reads it to the end
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    engine::FrameLoop loop{world, engine::FrameLoop::Clock::Simulated};
    // Empty until Start has reset the input system, then built on the world.
    std::optional<engine::InputDriver> driver;
    ScreenWorld* screen = nullptr;
};

TEST_F(DebugBattle, GodModeMakesEveryUserShipInvincibleAtFullHealthUntilSwitchedOff) {
    StartPlunderCove();
    // The ships are damaged first, so that full health after the key shows that god mode also
    // heals them.
    for (WorldUnitBaseHealth* health : UserHealths()) health->ApplyHealth(-10);
    Tap(KeyCode::Alpha1);
    ASSERT_TRUE(DebugDefs::isGodMode());
    for (WorldUnitBaseHealth* health : UserHealths()) {
        EXPECT_GT(health->isInvincible(), 0);
        EXPECT_FLOAT_EQ(health->hp(), static_cast<float>(health->maxHp()));
        health->ApplyHealth(-25);
        EXPECT_FLOAT_EQ(health->hp(), static_cast<float>(health->maxHp())) << "damage ignored";
    }
    Tap(KeyCode::Alpha1);
    EXPECT_FALSE(DebugDefs::isGodMode());
    // The same 25 points of damage that were ignored above now have to lower the health.
    for (WorldUnitBaseHealth* health : UserHealths()) {
        EXPECT_EQ(health->isInvincible(), 0);
        health->ApplyHealth(-25);
        EXPECT_LT(health->hp(), static_cast<float>(health->maxHp()));
    }
    EXPECT_TRUE(log.Contains("God Mode: True"));
    EXPECT_TRUE(log.Contains("God Mode: False"));
}

TEST_F(DebugBattle, TheEndKeyEndsThePlayingBattleOnce) {
    StartPlunderCove();
    std::vector<eScreenWorldStatus> statuses;
    // Subscribed once the battle is already playing, so the list holds the status changes from
    // here on and not those of the start.
    screen->statusChangedEvent.Subscribe(screen,
                                         [&](eScreenWorldStatus s) { statuses.push_back(s); });
    Tap(KeyCode::Alpha5);
    EXPECT_EQ(screen->worldStatus(), eScreenWorldStatus::Ended);
    EXPECT_EQ(DebugDefs::GetPlayingWorldScreen(), nullptr);
    // With no playing world left, the second press changes no status, and the list still holds a
    // single Ended.
    Tap(KeyCode::Alpha5);
    EXPECT_EQ(statuses, std::vector<eScreenWorldStatus>{eScreenWorldStatus::Ended});
}

TEST_F(DebugBattle, TheObjectivesKeyCompletesTheActiveScriptStepOneAtATime) {
    // Read into the fixture's member and not into a local, because the screen goes on reading it
    // until the world is destroyed.
    ASSERT_TRUE(engine::ReadJson(R"({ "id": "ScriptedCove", "userCount": 1,
        "arenaArtSceneAssetId": { "asset": "PlunderCoveArt" },
        "arenaContentSceneAssetId": { "asset": "ScriptedCoveContent" },
        "endCondition": [], "countdownTimer": 0, "starScoreRequirements": [1000] })",
                                 "inline.json", battle));
    Start([&] {
        AppLoadingSteps::SetRequestedScreen(
            [&] { return BattleLaunch::WorldScreenFor(battle, 1); });
    });
    EXPECT_EQ(ActiveSteps(), std::vector<std::string>{"IntroStep"});
    Tap(KeyCode::Alpha4);
    EXPECT_EQ(ActiveSteps(), std::vector<std::string>{"WaveStep"}) << "the intro's end starts it";
    Tap(KeyCode::Alpha4);
    // One press completes the step active at that moment and the next takes its place, which gives
    // IntroStep, WaveStep and OutroStep in turn.
    EXPECT_EQ(ActiveSteps(), std::vector<std::string>{"OutroStep"});
}

}  // namespace
}  // namespace varnholt
