// Debug keys in a battle on the shipped arena, through the real root scene, loading chain and
// frame loop: god mode on the user ships and ending the battle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/assets/catalogue.h"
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
#include "game/world/BattleLaunch.h"
#include "game/world/ScreenWorld.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitUser.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

using engine::KeyCode;

class DebugBattle : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        engine::Storage::SetPersistentDataPathOverride(dir.string());
        engine::InputSystem::Reset();
        driver.emplace(&world);
        BattleLaunch::RouteRequestedBattle("PlunderCove", 3);
        ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
        for (int i = 0; i < 300 && !DebugDefs::GetPlayingWorldScreen(); ++i) loop.RunFrame();
        screen = DebugDefs::GetPlayingWorldScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->unitController()->userUnits().size(), 3u);
    }
    void TearDown() override {
        AppLoadingSteps::SetRequestedScreen(nullptr);
        engine::InputSystem::Reset();
        std::filesystem::remove_all(dir);
    }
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
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("varnholt_debug_battle_" + std::to_string(::getpid()));
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    engine::FrameLoop loop{world, engine::FrameLoop::Clock::Simulated};
    std::optional<engine::InputDriver> driver;
    ScreenWorld* screen = nullptr;
};

TEST_F(DebugBattle, GodModeMakesEveryUserShipInvincibleAtFullHealthUntilSwitchedOff) {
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
    for (WorldUnitBaseHealth* health : UserHealths()) {
        EXPECT_EQ(health->isInvincible(), 0);
        health->ApplyHealth(-25);
        EXPECT_LT(health->hp(), static_cast<float>(health->maxHp()));
    }
    EXPECT_TRUE(log.Contains("God Mode: True"));
    EXPECT_TRUE(log.Contains("God Mode: False"));
}

TEST_F(DebugBattle, TheEndKeyEndsThePlayingBattleOnce) {
    std::vector<eScreenWorldStatus> statuses;
    screen->statusChangedEvent.Subscribe(screen,
                                         [&](eScreenWorldStatus s) { statuses.push_back(s); });
    Tap(KeyCode::Alpha5);
    EXPECT_EQ(screen->worldStatus(), eScreenWorldStatus::Ended);
    EXPECT_EQ(DebugDefs::GetPlayingWorldScreen(), nullptr);
    Tap(KeyCode::Alpha5);
    EXPECT_EQ(statuses, std::vector<eScreenWorldStatus>{eScreenWorldStatus::Ended});
}

}  // namespace
}  // namespace varnholt
