/*
 * Drives SaveDataController through a world and judges it by the files and log lines it produces.
 * Records come in two groups, app data and player data, that are loaded, marked and cleared
 * separately. Marking a record writes nothing by itself: the write comes at the end of the next
 * world.Step, or at once through TrySaveAllData.
 */
#include "engine/core/world.h"
#include "game/savedata/SaveDataController.h"
#include "save_fixture.h"

using namespace varnholt;

namespace {
class Controller : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        defs.units = {"Sloop"};
        // The query reads debugOn when it is called, so a test can still change the flag before
        // loading. It is static and captures this fixture, so TearDown has to clear it.
        SaveDataController::SetDebugModeQuery([this] { return debugOn; });
        saveData = world.CreateGameObject("App")->AddComponent<SaveDataController>();
    }
    void TearDown() override {
        SaveDataController::SetDebugModeQuery(nullptr);
        SaveTest::TearDown();
    }
    bool debugOn = true;
    engine::World world;
    SaveDataController* saveData = nullptr;
};

// Marks the settings in its LateUpdate, after the service's own order.
class LateMarker : public engine::Component {
public:
    static constexpr int kExecutionOrder = 100;
    SaveDataController* saveData = nullptr;
    int marks = 0;

protected:
    // Resets marks after use, so later frames add no marks of their own.
    void LateUpdate() override {
        for (int i = 0; i < marks; ++i) saveData->settings()->MarkForSave();
        marks = 0;
    }
};

TEST_F(Controller, FirstStartWritesEveryFileOfEachGroup) {
    EXPECT_EQ(saveData->user(), nullptr);
    saveData->LoadAppData();
    for (const char* f : {"Debug.dat", "User.dat", "Settings.dat"}) EXPECT_TRUE(Exists(f)) << f;
    for (const char* f : {"Battle.dat", "Hub.dat", "Inventory.dat"}) EXPECT_FALSE(Exists(f)) << f;
    saveData->LoadPlayerData();
    for (const char* f : {"Battle.dat", "Hub.dat", "Inventory.dat"}) EXPECT_TRUE(Exists(f)) << f;
    // Loading the player group leaves the app records alone: after both loads User.dat has still
    // been read and written once.
    EXPECT_EQ(Count("Load User.dat"), 1);
    EXPECT_EQ(Count("Save User.dat"), 1);
    EXPECT_EQ(Count("Serializing (" + Path("User.dat") + ")"), 1);
    EXPECT_EQ(Count("Deserializing (" + Path("User.dat") + ")"), 1);
    ASSERT_NE(saveData->inventory(), nullptr);
    EXPECT_EQ(saveData->inventory()->currentUnitId, "Sloop");
}

TEST_F(Controller, DebugRecordOnlyInDebugMode) {
    debugOn = false;
    saveData->LoadAppData();
    EXPECT_EQ(saveData->debug(), nullptr);
    EXPECT_FALSE(Exists("Debug.dat"));
    EXPECT_TRUE(Exists("User.dat"));
}

TEST_F(Controller, ManyMarksInOneFrameCostOneWriteAtItsEnd) {
    saveData->LoadAppData();
    auto* marker = world.CreateGameObject("Marker")->AddComponent<LateMarker>();
    marker->saveData = saveData;
    // Lets a frame pass before the log is cleared, so the counts below belong to the marks that
    // follow.
    world.Step(1 / 30.0f);
    log.lines.clear();

    saveData->settings()->MarkForSave();
    saveData->settings()->MarkForSave();
    // These marks are made during LateUpdate, after the two above. One write with no mark left
    // over shows that saving waits until LateUpdate is done; an earlier write would leave the
    // record marked for the next frame.
    marker->marks = 2;
    world.Step(1 / 30.0f);
    EXPECT_EQ(Count("Save Settings.dat"), 1);
    EXPECT_EQ(Count("Save User.dat"), 0);
    EXPECT_FALSE(saveData->settings()->isMarkedForSave());

    world.Step(1 / 30.0f);
    EXPECT_EQ(Count("Save Settings.dat"), 1) << "nothing marked, nothing written";
}

TEST_F(Controller, MarkGroupsMarkEachPresentRecord) {
    saveData->LoadAppData();
    // The player records are still null here, so the call has to skip them.
    saveData->MarkPlayerDataForSave();  // player records absent: nothing to mark
    saveData->MarkAppDataForSave();
    log.lines.clear();
    saveData->TrySaveAllData();
    EXPECT_EQ(Count("Save Debug.dat"), 1);
    EXPECT_EQ(Count("Save User.dat"), 1);
    EXPECT_EQ(Count("Save Settings.dat"), 1);
    EXPECT_EQ(Count("Save Battle.dat"), 0);
}

TEST_F(Controller, ClearingAfterTheFileWasDeletedMakesAFreshRecordAndFile) {
    saveData->LoadAppData();
    saveData->LoadPlayerData();
    saveData->inventory()->reputationLevel = 5;
    saveData->inventory()->MarkForSave();
    // The load wrote Inventory.dat once, so this second write creates a backup holding the
    // previous state.
    saveData->TrySaveAllData();
    std::string oldId = saveData->user()->id;

    // With the file gone but its backup still there, a plain load could bring the old progress
    // back; clearing has to end at level 1 instead.
    std::filesystem::remove(Path("Inventory.dat"));
    saveData->ClearInventoryData();
    EXPECT_TRUE(Exists("Inventory.dat"));
    EXPECT_FALSE(Exists("Inventory.dat.bak")) << "clearing wipes the backup too";
    EXPECT_EQ(saveData->inventory()->reputationLevel, 1);
    EXPECT_EQ(Count("Delete (Inventory.dat)"), 1);

    saveData->ClearAppData();
    EXPECT_NE(saveData->user()->id, oldId);
    EXPECT_TRUE(Exists("User.dat"));
}

TEST_F(Controller, StopsSavingOnceDisabled) {
    saveData->LoadAppData();
    saveData->SetEnabled(false);
    // The mark survives while the controller is disabled, and the first step after enabling it
    // again writes the record.
    saveData->settings()->MarkForSave();
    log.lines.clear();
    world.Step(1 / 30.0f);
    EXPECT_EQ(Count("Save Settings.dat"), 0);
    saveData->SetEnabled(true);
    world.Step(1 / 30.0f);
    EXPECT_EQ(Count("Save Settings.dat"), 1);
}
}  // namespace
