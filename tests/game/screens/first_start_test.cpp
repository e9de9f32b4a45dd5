// The first start through the real root scene and frame loop: the loading chain stops at the
// policy screen, with the loading screen cached under it, and goes on after accept to the
// first battle.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/catalogue.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/system/storage.h"
#include "engine/system/url_opener.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/screens/ScreenController.h"
#include "game/screens/appLoading/ScreenAppLoading.h"
#include "game/screens/policy/ScreenPolicy.h"
#include "game/setup/GameTypes.h"
#include "game/world/BattleLaunch.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

TEST(FirstStartTest, StopsAtPolicyThenContinuesAfterAccept) {
    test::LogCapture log;
    auto dir = std::filesystem::temp_directory_path() / "varnholt_first_start_test";
    std::filesystem::remove_all(dir);
    engine::Storage::SetPersistentDataPathOverride(dir.string());
    RegisterAssetKinds();
    RegisterGameTypes();
    BattleLaunch::RouteFirstBattle();
    engine::World world;
    engine::AssetCatalogue catalogue(VARNHOLT_ASSETS_DIR);
    ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
    engine::FrameLoop loop(world, engine::FrameLoop::Clock::Simulated);
    for (int i = 0; i < 90; ++i) loop.RunFrame();

    ScreenController* screens = App::screen();
    ASSERT_NE(screens, nullptr);
    auto* policy = dynamic_cast<ScreenPolicy*>(screens->GetCurrentScreen());
    ASSERT_NE(policy, nullptr);
    engine::Ref<ScreenAppLoading> loading =
        dynamic_cast<ScreenAppLoading*>(screens->GetScreenBellowCurrent());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->status(), eScreenStatus::Cached);
    EXPECT_EQ(loading->currentState(), eScreenAppLoadingState::RequestPrivacyData);
    EXPECT_TRUE(policy->isInputEnabled());
    EXPECT_FALSE(std::filesystem::exists(dir / "Inventory.dat"));

    // The privacy-policy button opens the page (here a program that does nothing) and the
    // screen stays, however often it is pressed.
    engine::UrlOpener::SetProgram("true");
    for (int i = 0; i < 3; ++i) policy->privacyPolicyButton()->onClick.Invoke();
    engine::UrlOpener::SetProgram("xdg-open");
    loop.RunFrame();
    EXPECT_EQ(screens->GetCurrentScreen(), policy);

    policy->acceptButton()->onClick.Invoke();
    // The acceptance is written at the end of that frame.
    loop.RunFrame();
    EXPECT_TRUE(std::filesystem::exists(dir / "User.dat"));
    for (int i = 0; i < 120; ++i) loop.RunFrame();
    EXPECT_TRUE(log.Contains("Uncache: AppLoading"));
    // Coming back counts as showing the screen again.
    int shown = 0;
    for (const auto& line : log.lines)
        shown += line.text.find("Screen Activated {Screen Name: 1}") != std::string::npos;
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "Inventory.dat"));
    // Loading completed and made way for the pooled arena, the only battle there is.
    EXPECT_FALSE(loading);
    ASSERT_NE(screens->GetCurrentScreen(), nullptr);
    EXPECT_EQ(screens->GetCurrentScreen()->screenType(), eScreenType::WorldPlunder);
    EXPECT_EQ(screens->screens().size(), 1u);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    AppLoadingSteps::SetFirstBattleScreen(nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace varnholt
