// The first start through the real root scene and frame loop: the loading chain stops at the
// policy screen, with the loading screen cached under it, and goes on after accept to the
// first onboarding battle; the fade image covers the first frame and every screen change is one
// fade to black and one back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/catalogue.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/system/storage.h"
#include "engine/system/url_opener.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenControllerUI.h"
#include "game/screens/appLoading/ScreenAppLoading.h"
#include "game/screens/policy/ScreenPolicy.h"
#include "game/setup/GameTypes.h"
#include "game/world/BattleInfo.h"
#include "game/world/BattleLaunch.h"
#include "game/world/BattlePlunderData.h"
#include "game/world/ScreenWorldPlunder.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        engine::Storage::SetPersistentDataPathOverride(dir.string());
        RegisterAssetKinds();
        RegisterGameTypes();
        BattleLaunch::RouteFirstBattle();
        catalogue = std::make_unique<engine::AssetCatalogue>(VARNHOLT_ASSETS_DIR);
        ASSERT_TRUE(catalogue->LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
        loop = std::make_unique<engine::FrameLoop>(world, engine::FrameLoop::Clock::Simulated);
        screens = App::screen();
        ASSERT_NE(screens, nullptr);
    }
    void TearDown() override {
        loop.reset();
        catalogue.reset();
        AppLoadingSteps::SetFirstBattleScreen(nullptr);
        std::filesystem::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->RunFrame();
    }
    // Runs the first start up to the policy screen, with the loading screen under it.
    ScreenPolicy* RunToPolicy() {
        Frames(90);
        loading = dynamic_cast<ScreenAppLoading*>(screens->GetScreenBellowCurrent());
        return dynamic_cast<ScreenPolicy*>(screens->GetCurrentScreen());
    }
    // How much of the display the fade image hides.
    float Cover() const { return screens->ui()->GetFadeAlpha(engine::Color::black()); }
    static bool IsCovered(float cover) { return cover > 0.9999f; }

    test::LogCapture log;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("varnholt_first_start_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    engine::World world;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
    std::unique_ptr<engine::FrameLoop> loop;
    ScreenController* screens = nullptr;
    engine::Ref<ScreenAppLoading> loading;
};

TEST_F(FirstStartTest, StopsAtPolicyThenContinuesAfterAccept) {
    ScreenPolicy* policy = RunToPolicy();
    ASSERT_NE(policy, nullptr);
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
    loop->RunFrame();
    EXPECT_EQ(screens->GetCurrentScreen(), policy);

    policy->acceptButton()->onClick.Invoke();
    // The acceptance is written at the end of that frame.
    loop->RunFrame();
    EXPECT_TRUE(std::filesystem::exists(dir / "User.dat"));
    Frames(120);
    EXPECT_TRUE(log.Contains("Uncache: AppLoading"));
    // Coming back counts as showing the screen again.
    int shown = 0;
    for (const auto& line : log.lines)
        shown += line.text.find("Screen Activated {Screen Name: 1}") != std::string::npos;
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "Inventory.dat"));
    // Loading completed and made way for the first onboarding battle.
    EXPECT_FALSE(loading);
    ASSERT_NE(screens->GetCurrentScreen(), nullptr);
    EXPECT_EQ(screens->GetCurrentScreen()->screenType(), eScreenType::WorldPlunder);
    auto* battle = dynamic_cast<ScreenWorldPlunder*>(screens->GetCurrentScreen());
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->battleData()->info()->id(), "Onboarding01");
    EXPECT_EQ(screens->screens().size(), 1u);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(FirstStartTest, TheFirstFrameIsCoveredAndTheLoadingScreenOnlyFadesIn) {
    loop->RunFrame();
    EXPECT_TRUE(IsCovered(Cover()));
    // Until the loading screen has finished activating, the cover only ever lightens.
    float last = Cover();
    for (int frame = 2; frame <= 60; ++frame) {
        loop->RunFrame();
        EXPECT_LE(Cover(), last) << "frame " << frame;
        last = Cover();
        loading = screens->GetScreenFromHierarchy<ScreenAppLoading>(eScreenType::AppLoading);
        if (loading && loading->currentState() != eScreenAppLoadingState::None) break;
    }
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->currentState(), eScreenAppLoadingState::RequestPrivacyData);
    EXPECT_FLOAT_EQ(Cover(), 0.0f);
}

TEST_F(FirstStartTest, AfterAcceptTheCoverHoldsUntilTheNextScreenFadesIn) {
    ScreenPolicy* policy = RunToPolicy();
    ASSERT_NE(policy, nullptr);
    ASSERT_NE(loading, nullptr);
    ASSERT_FLOAT_EQ(Cover(), 0.0f);
    policy->acceptButton()->onClick.Invoke();

    // One fade to black over the policy screen; black while the loading screen is loaded; one
    // fade back over the screen that follows.
    bool covered = false;
    float last = Cover();
    ScreenBase* next = nullptr;
    for (int frame = 1; frame <= 300; ++frame) {
        loop->RunFrame();
        float cover = Cover();
        if (!covered) {
            EXPECT_GE(cover, last) << "frame " << frame;
            covered = IsCovered(cover);
        } else if (loading) {
            EXPECT_TRUE(IsCovered(cover)) << "frame " << frame << ": the loading screen shows";
        } else {
            EXPECT_LE(cover, last) << "frame " << frame;
        }
        last = cover;
        next = screens->GetCurrentScreen();
        if (!loading && next && next->status() == eScreenStatus::Active) break;
    }
    EXPECT_TRUE(covered);
    EXPECT_FALSE(loading);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->screenType(), eScreenType::Policy);
    EXPECT_EQ(next->status(), eScreenStatus::Active);
    EXPECT_FLOAT_EQ(Cover(), 0.0f);
}

}  // namespace
}  // namespace varnholt
