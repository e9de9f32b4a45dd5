/*
 * Runs CheckSaves on a data folder and compares its whole report and its result: 1 when a record
 * had to be repaired or the path is no folder, 0 otherwise. A missing record is reported but does
 * not count as a failure.
 */
#include <sstream>

#include "game/savedata/CheckSaves.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/SettingsSaveData.h"
#include "game/savedata/UserSaveData.h"
#include "save_fixture.h"

using namespace varnholt;

namespace {
using CheckSavesTest = savetest::SaveTest;

TEST_F(CheckSavesTest, ReportsEachRecordAndFailsWhenOneWasNotFine) {
    UserSaveData user;
    user.Save(UserSaveData::kFileName);
    SettingsSaveData settings;
    settings.Save(SettingsSaveData::kFileName);
    // The second save turns the first file into the backup, so the damaged Settings.dat can be
    // recovered; Hub.dat was never saved and has nothing to recover from.
    settings.Save(SettingsSaveData::kFileName);  // a good backup
    Write("Settings.dat", "damaged");
    Write("Hub.dat", "damaged");

    std::ostringstream out;
    EXPECT_EQ(CheckSaves(dir, out), 1);
    EXPECT_EQ(out.str(), "Save files in " + dir +
                             "\n"
                             "User.dat: fine (version 1)\n"
                             "Settings.dat: recovered from its backup\n"
                             "Battle.dat: no file\n"
                             "Hub.dat: unreadable, as was its backup: moved aside, a fresh record "
                             "written\n"
                             "Inventory.dat: no file\n"
                             "Debug.dat: no file\n");

    std::ostringstream again;
    EXPECT_EQ(CheckSaves(dir, again), 0) << "the first check repaired both\n" << again.str();
    EXPECT_FALSE(Exists("Battle.dat")) << "a check creates no missing file";
}
TEST_F(CheckSavesTest, ADataFolderThatIsNoFolderFails) {
    // Both paths exist, one as a regular file and one as a device, so testing for existence alone
    // would not catch them.
    for (const std::string& notAFolder : {Path("a-file"), std::string("/dev/null")}) {
        Write("a-file", "x");
        std::ostringstream out;
        EXPECT_EQ(CheckSaves(notAFolder, out), 1);
        EXPECT_EQ(out.str(),
                  "Save files in " + notAFolder + "\n" + notAFolder + " is not a folder\n");
    }
}
}  // namespace
