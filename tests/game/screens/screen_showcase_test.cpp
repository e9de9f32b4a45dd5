// The showcase scenes, each a whole application of its own, taken from the first start's policy
// screen to the hub: a showcase opens its screen once, over the screen it names, and nothing
// while another is on top.
#include "game/defs/UnitInfos.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/shipyard/ScreenShipyard.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

struct Showcase {
    const char* scene;
    eScreenType opens;  // None: it waits for a battle, which never comes here
    const char* unitId;
};

class ScreenShowcaseTest : public testing::MetaScreenFixture,
                           public ::testing::WithParamInterface<Showcase> {
protected:
    std::string RootScene() override { return GetParam().scene; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->RunFrame();
    }
    bool OpenHub() {
        App::saveData()->LoadPlayerData();
        App::screen()->QueueActivation(eScreenType::Hub, {}, nullptr, nullptr, nullptr,
                                       eScreenActivationTransitionType::DeactivateAll);
        return WaitForActive(eScreenType::Hub, 600, false);
    }
};

TEST_P(ScreenShowcaseTest, OpensItsScreenOnceOverTheNamedScreen) {
    const Showcase& showcase = GetParam();
    Frames(30);
    EXPECT_EQ(App::screen()->GetCurrentScreen()->screenType(), eScreenType::Policy)
        << "nothing over the policy screen";
    ASSERT_TRUE(OpenHub());
    if (showcase.opens == eScreenType::None) {
        Frames(60);
        EXPECT_EQ(App::screen()->GetCurrentScreen()->screenType(), eScreenType::Hub);
        EXPECT_EQ(App::screen()->screens().size(), 1u);
        EXPECT_EQ(App::screen()->queuedCount(), 0u);
        return;
    }
    ASSERT_TRUE(WaitForActive(showcase.opens));
    EXPECT_TRUE(App::screen()->IsScreenInHierarchy(eScreenType::Hub)) << "cached below";
    auto* shipyard = dynamic_cast<ScreenShipyard*>(App::screen()->GetCurrentScreen());
    ASSERT_NE(shipyard, nullptr);
    ASSERT_NE(shipyard->currentUnitInfo(), nullptr);
    EXPECT_EQ(shipyard->currentUnitInfo()->id(), showcase.unitId) << "the authored ship";

    // Closed again: the hub is active once more, and nothing opens a second time.
    App::screen()->QueueDeactivation(shipyard);
    ASSERT_TRUE(WaitForActive(eScreenType::Hub, 600, false));
    Frames(60);
    EXPECT_FALSE(App::screen()->IsScreenInHierarchyOrQueue(showcase.opens));
    EXPECT_EQ(App::screen()->GetCurrentScreen()->screenType(), eScreenType::Hub);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ScreenShowcaseTest,
    ::testing::Values(Showcase{"ShipyardShowcase", eScreenType::Shipyard, "ShipSloop"},
                      Showcase{"ShipyardShowcaseLocked", eScreenType::Shipyard, "ShipFrigate"},
                      Showcase{"ShipyardShowcaseLast", eScreenType::Shipyard, "ShipGalleon"},
                      Showcase{"ShipyardShowcaseSpecial", eScreenType::Shipyard, "ShipCutter"},
                      Showcase{"FindUsersShowcase", eScreenType::None, ""},
                      Showcase{"DialogueShowcase", eScreenType::None, ""}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace varnholt
