// The debug screen over the first start's policy screen, through the real application and frame
// loop, on the shipped content with three onboarding battles of the test's own (copies of the
// pooled arena): the onboarding list's selection, Apply writing "Debug.dat", the lists read back
// from it, and Back closing or reloading.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/debug/DebugDefs.h"
#include "game/platform/input/UIInputJoystickCanvas.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/debug/ScreenDebug.h"
#include "game/world/BattleDefs.h"
#include "tests/game/screens/meta_screen_fixture.h"
#include "tests/support/temp_path.h"

namespace varnholt {
namespace {

namespace fs = std::filesystem;
using Ids = std::vector<std::string>;

// The order is the order of play, and also alphabetical, so a sorted selection can be compared
// with this list directly.
const Ids kOnboarding = {"BattleIntro1", "BattleIntro2", "BattleIntro3"};

// Gives each test a content folder of its own with a known onboarding collection, and helpers that
// read a battle list in two ways: the ids it holds as selected and the toggles it shows as on.
class ScreenDebugTest : public testing::MetaScreenFixture {
protected:
    // The base fixture comes down first, so the content folder is deleted only after that teardown
    // has run.
    void TearDown() override {
        MetaScreenFixture::TearDown();
        fs::remove_all(_content);
    }
    // The shipped content, with the onboarding collection replaced by three copies of the pooled
    // battle under their own ids.
    std::string ContentFolder() override {
        _content = test::TempPath(
            "varnholt_debug_content_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier run that was cut short may have left the folder behind, and the copy below
        // reports an error for a file that already exists.
        fs::remove_all(_content);
        fs::copy(VARNHOLT_ASSETS_DIR, _content, fs::copy_options::recursive);
        const fs::path battles = _content / "defs/battles";
        std::string cove = Read(battles / "BattlePlunderCove.json");
        std::string entries, onboarding;
        for (const std::string& id : kOnboarding) {
            std::string copy = cove;
            // 13 is the length of "PlunderCove" with its two quotes: 11 letters and 2 marks. Only
            // the first occurrence is replaced, and if there is none, replace throws because the
            // position is out of range.
            copy.replace(copy.find("\"PlunderCove\""), 13, "\"" + id + "\"");
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement.
            std::ofstream(battles / (id + ".json")) << copy;
            // Each index entry ends in a comma because the entries go in front of existing ones.
            // The battle list below stands alone, so its commas go only between items.
            entries +=
                R"({"address": ")" + id + R"(", "path": "defs/battles/)" + id + R"(.json"},)";
            onboarding +=
                std::string(onboarding.empty() ? "" : ", ") + R"({ "asset": ")" + id + R"(" })";
        }
        std::string defs = Read(battles / "BattleDefsInfo.json");
        const size_t from = defs.find("\"onboardingCollection\"");
        // The cut runs from the collection's name to the first closing brace after its first
        // closing bracket, and the 1 takes that brace in too. This relies on the collection being
        // an object whose battle array holds no nested array.
        const size_t to = defs.find('}', defs.find(']', from)) + 1;
        defs.replace(from, to - from,
                     R"("onboardingCollection": { "battleInfos": [)" + onboarding + "] }");
        std::ofstream(battles / "BattleDefsInfo.json") << defs;
        std::string index = Read(_content / "index.json");
        // The new entries go just before the first object of the first array, and their trailing
        // comma separates them from it.
        index.insert(index.find('{', index.find('[')), entries);
        std::ofstream(_content / "index.json") << index;
        return _content.string();
    }
    ScreenDebug* OpenDebug() { return static_cast<ScreenDebug*>(Open(eScreenType::Debug)); }
    // Sorted, because the list keeps ids in the order they were selected: ticking the third battle
    // puts it before the first two.
    static Ids Selected(ScreenDebugUIBattleList* list) {
        Ids ids = list->selectedIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Reads the toggles in cell order rather than the selection, so a test can tell when the
    // display and the stored ids disagree.
    static Ids Ticked(ScreenDebugUIBattleList* list) {
        Ids ids;
        for (ScreenDebugUIBattleListCell* cell : list->cells())
            if (cell->toggle()->isOn()) ids.push_back(cell->battleId());
        return ids;
    }
    // The screen's on-screen debug button of that name.
    static engine::Component* DebugButton(ScreenDebug* screen, const std::string& name) {
        for (auto* button : screen->gameObject()->GetComponentsInChildren<UIInputCanvasButton>())
            if (button->button.name() == name) return button;
        return nullptr;
    }

private:
    // Reads the whole file as text; a file that cannot be opened gives an empty string.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path _content;
};

TEST(ScreenDebugSelection, AnOnboardingBattleBringsEveryEarlierOneAlong) {
    struct Case {
        Ids selected, expected;
    } cases[] = {
        {{"BattleIntro3"}, {"BattleIntro3", "BattleIntro1", "BattleIntro2"}},
        {{"BattleIntro2"}, {"BattleIntro2", "BattleIntro1"}},
        {{"BattleIntro1"}, {"BattleIntro1"}},
        // An id that is not an onboarding battle counts as the last one.
        {{"PlunderCove"}, {"PlunderCove", "BattleIntro1", "BattleIntro2", "BattleIntro3"}},
        {{}, {}},
    };
    for (Case& c : cases) {
        // Changes the selection in place: the ids already there keep their position and the
        // earlier battles are appended in onboarding order. For BattleIntro3 that gives 3, 1, 2,
        // which is why the comparison below is not sorted.
        ScreenDebug::SelectEarlierOnboardingBattles(c.selected, kOnboarding);
        EXPECT_EQ(c.selected, c.expected);
    }
}

TEST_F(ScreenDebugTest, TickingTheThirdOnboardingBattleTicksTheFirstTwoAndKeepsThemTicked) {
    ScreenDebug* screen = OpenDebug();
    ASSERT_NE(screen, nullptr);
    ScreenDebugUIBattleList* intro = screen->battleIntroCompleteList();
    ASSERT_EQ(intro->cells().size(), 3u);
    EXPECT_EQ(intro->cells()[2]->text()->text(),
              "<color=#FFCB40>BattleIntro3</color> - BattleIntro3");
    EXPECT_EQ(screen->battleGeneralPoolIsolationList()->cells().size(),
              BattleDefs::info().pooledCollection().battleInfos().size())
        << "a cell a pooled battle";

    // One press selects three battles, so the toggles of the first two cells must be switched on
    // by the list itself, without a press of their own.
    Press(intro->cells()[2]->toggle());
    EXPECT_EQ(Selected(intro), kOnboarding);
    EXPECT_EQ(Ticked(intro), kOnboarding);
    // The first cannot be unticked while a later one stays ticked.
    Press(intro->cells()[0]->toggle());
    // BattleIntro3 is still selected and brings BattleIntro1 back, so the press changes nothing in
    // the end.
    EXPECT_EQ(Selected(intro), kOnboarding);
    EXPECT_EQ(Ticked(intro), kOnboarding);
    // The last can.
    Press(intro->cells()[2]->toggle());
    // The remaining selection ends at BattleIntro2, which needs only BattleIntro1, so nothing
    // brings the third back.
    EXPECT_EQ(Selected(intro), (Ids{"BattleIntro1", "BattleIntro2"}));
    EXPECT_EQ(Ticked(intro), (Ids{"BattleIntro1", "BattleIntro2"}));
}

TEST_F(ScreenDebugTest, ApplyPlaysTheOnboardingBattlesAndTheListsComeBackFromDebugDat) {
    App::saveData()->LoadPlayerData();
    ScreenDebug* screen = OpenDebug();
    ASSERT_NE(screen, nullptr);
    // Ticking the second battle selects the first along with it, so Apply has two onboarding
    // battles to complete.
    Press(screen->battleIntroCompleteList()->cells()[1]->toggle());
    Press(screen->battleGeneralPoolIsolationList()->cells()[0]->toggle());
    Press(screen->applyButton());
    EXPECT_TRUE(DebugDefs::isAppReloadRequired());
    for (const char* id : {"BattleIntro1", "BattleIntro2"}) {
        const BattleData* played = App::saveData()->battle()->GetBattleData(id);
        ASSERT_NE(played, nullptr) << id;
        EXPECT_EQ(played->completedCount, 1) << id;
    }
    // A battle that was not selected gets no record at all, rather than one with a count of 0.
    EXPECT_EQ(App::saveData()->battle()->GetBattleData("BattleIntro3"), nullptr);
    const InventorySaveData* inventory = App::saveData()->inventory();
    // Either one is enough, since the test does not depend on how large the rewards are.
    EXPECT_TRUE(inventory->reputationLevel > 1 || inventory->reputationXp > 0)
        << "the completion rewards were given";

    // Read again from the file: a new record with the stored lists.
    DebugSaveData* before = App::saveData()->debug();
    App::saveData()->LoadDebug();
    ASSERT_NE(App::saveData()->debug(), before);
    // Compared unsorted, so this also fixes the stored order: the battle that was pressed, then
    // the earlier one added for it.
    EXPECT_EQ(App::saveData()->debug()->battleIntroCompleteList,
              (Ids{"BattleIntro2", "BattleIntro1"}));
    EXPECT_EQ(App::saveData()->debug()->battleGeneralPoolIsolationList, Ids{"PlunderCove"});

    // Back reloads; the screen opened again shows what the file holds.
    Press(screen->backButton());
    ASSERT_TRUE(WaitForActive(eScreenType::Policy));
    screen = OpenDebug();
    ASSERT_NE(screen, nullptr);
    // Ticked follows the cells, so the ids come out as 1, 2 although the file stores them as 2, 1.
    EXPECT_EQ(Ticked(screen->battleIntroCompleteList()), (Ids{"BattleIntro1", "BattleIntro2"}));
    EXPECT_EQ(Ticked(screen->battleGeneralPoolIsolationList()), Ids{"PlunderCove"});
}

TEST_F(ScreenDebugTest, BackClosesTheScreenButReloadsThroughTheLoadingScreenAfterAWipe) {
    int loadingScreensStarted = 0;
    App::screen()->screenActivateStartedEvent.Subscribe([&](ScreenBase* started) {
        // The comparison adds 1 for a loading screen and 0 for other screens. The subscription is
        // made after the first start, so the loading screen of that start is not counted.
        loadingScreensStarted += started->screenType() == eScreenType::AppLoading;
    });
    ScreenDebug* screen = OpenDebug();
    ASSERT_NE(screen, nullptr);
    Press(screen->backButton());
    EXPECT_TRUE(ClosedToPolicy(eScreenType::Debug));
    // Nothing was applied or wiped, so Back only closes the screen and no loading screen starts.
    EXPECT_EQ(loadingScreensStarted, 0);

    screen = OpenDebug();
    ASSERT_NE(screen, nullptr);
    App::saveData()->LoadPlayerData();
    Press(DebugButton(screen, "DebugButton9"));
    // This flag is what makes Back reload instead of close, so it is checked before the button is
    // pressed.
    ASSERT_TRUE(DebugDefs::isAppReloadRequired());
    Press(screen->backButton());
    ASSERT_TRUE(WaitForActive(eScreenType::Policy));
    EXPECT_EQ(loadingScreensStarted, 1);
    EXPECT_FALSE(DebugDefs::isAppReloadRequired()) << "the loading screen clears it";
    EXPECT_FALSE(App::screen()->IsScreenInHierarchy(eScreenType::Debug));
    // Everything below went: the new loading screen waits under the policy screen.
    ASSERT_EQ(App::screen()->screens().size(), 2u);
    EXPECT_EQ(App::screen()->screens()[0]->screenType(), eScreenType::AppLoading);
}

}  // namespace
}  // namespace varnholt
