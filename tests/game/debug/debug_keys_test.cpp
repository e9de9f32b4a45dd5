// Debug keys through the real application and frame loop, held at the first start's policy
// screen with the player's records loaded: what they do in a development build, and that the
// player's build ignores them all.
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "game/debug/DebugDefs.h"
#include "game/defs/InventoryDefs.h"
#include "game/platform/audio/AudioController.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/screens/hub/ScreenHubCustomDressable.h"
#include "game/screens/hub/ScreenHubCustomLandmass.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

using engine::KeyCode;

// The number keys and the two mute keys. LeftControl with D is a pair, which the tests add for
// themselves.
const std::vector<KeyCode> kEveryDebugKey = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                             KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Alpha6,
                                             KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9,
                                             KeyCode::Alpha0, KeyCode::M,      KeyCode::N};

// Adds to the screen fixture a player with 50 gold, a count of the debug screens started, and
// helpers that hold keys for whole frames and read back the state the keys change.
class DebugKeys : public testing::MetaScreenFixture {
protected:
    void SetUp() override {
        // The application has to be up before its records are loaded and its screen event is
        // subscribed to.
        MetaScreenFixture::SetUp();
        // The player's records, as the loading screen loads them after the policy.
        App::saveData()->LoadPlayerData();
        // A start other than 0 lets the tests tell an untouched balance (50), the gold key (1050)
        // and a wipe (0) apart.
        InventoryDefs::AlterCurrencyAmount(InventoryDefs::kCurrencyGoldId, 50);
        // The comparison adds 1 for a debug screen and 0 for another, so the count also covers
        // screens that have closed since.
        App::screen()->screenActivateStartedEvent.Subscribe([this](ScreenBase* screen) {
            debugScreensStarted += screen->screenType() == eScreenType::Debug;
        });
    }
    void TearDown() override {
        // The query is static and would otherwise carry the player's build over into the next
        // test.
        SaveDataController::SetDebugModeQuery(nullptr);
        MetaScreenFixture::TearDown();
    }
    // The keys down together for one frame, then up.
    void Tap(const std::vector<KeyCode>& keys) {
        for (KeyCode key : keys) driver->KeyDown(key);
        loop->RunFrame();
        for (KeyCode key : keys) driver->KeyUp(key);
        loop->RunFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->RunFrame();
    }
    static int Gold() {
        return InventoryDefs::GetCurrencyDataAmount(InventoryDefs::kCurrencyGoldId);
    }
    static bool SoundtrackMuted() {
        // No mute flag is read here: a soundtrack volume of about 0 counts as muted.
        return engine::Mathf::Approximately(App::audioController()->settings().soundtrackVolume(),
                                            0.f);
    }
    // Counts the debug screens held at this moment, unlike debugScreensStarted, which adds up over
    // the whole test.
    int DebugScreensShown() const {
        int shown = 0;
        for (ScreenBase* screen : App::screen()->screens())
            shown += screen->screenType() == eScreenType::Debug;
        return shown;
    }

    int debugScreensStarted = 0;
};

// A query that answers false makes this the player's build. All the keys then go down in one
// frame, and their effects are checked one by one as absent.
TEST_F(DebugKeys, ThePlayersBuildIgnoresEveryDebugKey) {
    SaveDataController::SetDebugModeQuery([] { return false; });
    // Kept to compare addresses later: a wipe would put a new record in its place.
    InventorySaveData* inventory = App::saveData()->inventory();
    std::vector<KeyCode> keys = kEveryDebugKey;
    keys.push_back(KeyCode::LeftControl);
    keys.push_back(KeyCode::D);
    Tap(keys);
    // Gives a debug screen time to load and show, had the keys queued one, before its absence is
    // checked.
    Frames(30);
    EXPECT_EQ(debugScreensStarted, 0);
    EXPECT_FALSE(App::screen()->IsScreenInHierarchyOrQueue(eScreenType::Debug));
    EXPECT_FALSE(DebugDefs::isGodMode());
    EXPECT_FALSE(DebugDefs::isAppReloadRequired());
    EXPECT_EQ(App::saveData()->inventory(), inventory) << "no record was wiped";
    EXPECT_EQ(Gold(), 50);
    EXPECT_FALSE(App::audioController()->IsSFXMuted());
    EXPECT_FALSE(SoundtrackMuted());
    EXPECT_FALSE(log.Contains("God Mode"));
}

TEST_F(DebugKeys, InADevelopmentBuildTheKeysTriggerTheirActions) {
    // No debug mode query is set in this test, so the keys work under the fixture's default.
    Tap({KeyCode::Alpha1, KeyCode::Alpha3, KeyCode::M, KeyCode::N});
    EXPECT_TRUE(DebugDefs::isGodMode());
    EXPECT_TRUE(log.Contains("God Mode: True"));
    // The 50 from SetUp plus 1000 from one press.
    EXPECT_EQ(Gold(), 1050);
    // Loading replaces the inventory in memory, so the balance checked next has to come from
    // storage.
    App::saveData()->LoadInventory();
    EXPECT_EQ(Gold(), 1050) << "the gold was saved at the end of the frame";
    EXPECT_TRUE(App::audioController()->IsSFXMuted());
    EXPECT_TRUE(SoundtrackMuted());
    // Every key flips back.
    Tap({KeyCode::Alpha1, KeyCode::M, KeyCode::N});
    EXPECT_FALSE(DebugDefs::isGodMode());
    EXPECT_FALSE(App::audioController()->IsSFXMuted());
    EXPECT_FALSE(SoundtrackMuted());

    // A third of the next level's experience, rounded up; every unlock tag.
    const ReputationLevelInfo* next = InventoryDefs::GetReputationLevelInfo(2);
    ASSERT_NE(next, nullptr);
    Tap({KeyCode::Alpha2, KeyCode::Alpha6});
    // Adding 2 before the integer division rounds up: 100 required gives 102 / 3 = 34. The
    // equality also needs the experience to have started at 0.
    EXPECT_EQ(App::saveData()->inventory()->reputationXp, (next->xpRequired + 2) / 3);
    // An empty list would let the loop below pass without checking a tag.
    ASSERT_FALSE(InventoryDefs::unlockTagIds().empty());
    for (const std::string& tag : InventoryDefs::unlockTagIds())
        EXPECT_TRUE(InventoryDefs::IsUnlockTagAcquired(tag)) << tag;

    Tap({KeyCode::Alpha9});
    EXPECT_TRUE(DebugDefs::isAppReloadRequired());
    EXPECT_EQ(Gold(), 0) << "the player's records start afresh";
}

TEST_F(DebugKeys, LeftControlAndDWhileTheDebugScreenIsQueuedOrOpenShowOnlyOne) {
    Tap({KeyCode::LeftControl, KeyCode::D});
    EXPECT_TRUE(App::screen()->IsScreenInHierarchyOrQueue(eScreenType::Debug));
    Tap({KeyCode::LeftControl, KeyCode::D});  // while it loads
    ASSERT_TRUE(WaitForActive(eScreenType::Debug));
    Tap({KeyCode::LeftControl, KeyCode::D});  // while it is open
    Frames(30);
    // One start rules out a second screen that came and went; one screen shown and an empty queue
    // rule out another still open or waiting.
    EXPECT_EQ(debugScreensStarted, 1);
    EXPECT_EQ(DebugScreensShown(), 1);
    EXPECT_EQ(App::screen()->queuedCount(), 0u);
    // Over the policy screen, which it caches.
    EXPECT_EQ(App::screen()->GetScreenBellowCurrent()->screenType(), eScreenType::Policy);
}

TEST_F(DebugKeys, ThreeFingersWithTheFirstHeldOverTwoSecondsOpenTheDebugScreen) {
    driver->TouchSupport(true);
    driver->TouchDown(0, {30, 30});
    driver->TouchDown(1, {90, 30});
    // At 30 frames a second this is past the two seconds needed, so the missing third finger is
    // what keeps the screen closed.
    Frames(75);  // two fingers, 2.5 seconds
    EXPECT_FALSE(App::screen()->IsScreenInHierarchyOrQueue(eScreenType::Debug));
    driver->TouchDown(2, {150, 30});
    // The time runs from the first finger's touch and not from the third's, so two frames after
    // the third lands are enough.
    Frames(2);
    EXPECT_TRUE(App::screen()->IsScreenInHierarchyOrQueue(eScreenType::Debug));
    for (int finger : {0, 1, 2}) driver->TouchUp(finger);
    ASSERT_TRUE(WaitForActive(eScreenType::Debug));
    EXPECT_EQ(debugScreensStarted, 1);
}

TEST_F(DebugKeys, TheHarbourDressingsSwitchOnlyWhileTheHubIsShown) {
    auto dressing = [](eHubDressingType type) {
        return App::saveData()->hub()->GetDressingId(type);
    };
    Tap({KeyCode::Alpha7, KeyCode::Alpha8});
    EXPECT_EQ(dressing(eHubDressingType::Landmass), "LandmassDefault") << "no hub yet";
    auto* hub = static_cast<ScreenHub*>(Open(eScreenType::Hub));
    ASSERT_NE(hub, nullptr);
    // The tree piece the hub shows now.
    auto shownTree = [hub]() -> std::string {
        // Looked up afresh on each call, since a switch redraws the port. An empty string means
        // that there is no landmass or no tree piece, and it fails the comparison below.
        if (!hub->landmass()) return "";
        for (ScreenHubCustomDressable* dressable : hub->landmass()->dressables())
            if (dressable->type() == eHubDressingType::Tree) return dressable->assetName();
        return "";
    };
    // A closed round of four presses: a key flips its own dressing and leaves the other as it was,
    // so the last step is back at both defaults.
    struct Step {
        KeyCode key;
        const char *landmass, *tree;
    } steps[] = {{KeyCode::Alpha7, "LandmassYinYang", "TreeDefault"},
                 {KeyCode::Alpha8, "LandmassYinYang", "TreeCube"},
                 {KeyCode::Alpha7, "LandmassDefault", "TreeCube"},
                 {KeyCode::Alpha8, "LandmassDefault", "TreeDefault"}};
    for (const Step& step : steps) {
        Tap({step.key});
        App::saveData()->LoadHub();  // as saved at the end of the frame
        EXPECT_EQ(dressing(eHubDressingType::Landmass), step.landmass);
        EXPECT_EQ(dressing(eHubDressingType::Tree), step.tree);
        EXPECT_EQ(hub->landmassAssetName(), step.landmass) << "the port redrawn";
        // The piece's name joins both dressings, so a switch of landmass changes the tree piece
        // too. The second step gives PortDressingLandmassYinYangTreeCubePrefab.
        EXPECT_EQ(shownTree(), std::string("PortDressing") + step.landmass + step.tree + "Prefab");
    }
    // Any other landmass becomes the default one.
    App::saveData()->hub()->SetDressingId(eHubDressingType::Landmass, "LandmassOther");
    // The key is therefore no plain swap between two ids: from LandmassOther it goes to the
    // default and not to LandmassYinYang.
    Tap({KeyCode::Alpha7});
    EXPECT_EQ(dressing(eHubDressingType::Landmass), "LandmassDefault");
}

TEST_F(DebugKeys, EndingABattleOutsideOneDoesNothing) {
    // A copy, so that the comparison after the key press sees a screen added, removed or moved.
    const std::vector<ScreenBase*> before = App::screen()->screens();
    Tap({KeyCode::Alpha5});
    Frames(10);
    EXPECT_EQ(DebugDefs::GetPlayingWorldScreen(), nullptr);
    EXPECT_EQ(App::screen()->screens(), before);
    EXPECT_EQ(App::screen()->queuedCount(), 0u);
    // The press leaves no message about a battle and, with no world to end, logs no error either.
    EXPECT_FALSE(log.Contains("Battle ended"));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace varnholt
