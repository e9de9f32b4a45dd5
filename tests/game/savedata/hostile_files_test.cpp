// What a record does when its file, its temporary or its backup is something other than a file
// of ours: each case ends (bounded in time) with a clear error or the sound behaviour, the file
// outside the data folder untouched and no progress lost.
#include "support/hostile_files.h"

#include "game/savedata/SettingsSaveData.h"
#include "save_fixture.h"
#include "support/bounded.h"

using namespace varnholt;
using test::eHostileKind;

namespace {

struct HostileCase {
    const char* name;  // of the file replaced by the hostile kind
    eHostileKind kind;
};
// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, where it
// would otherwise print the struct's raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name << " as a " << test::NameOf(c.kind);
}

// What the child saw, packed into its exit code.
constexpr int kSaved = 16, kErrorLogged = 32;

class HostileSaveFiles : public savetest::SaveTest,
                         public ::testing::WithParamInterface<HostileCase> {
protected:
    // File 0.75, backup 0.25.
    void SaveTwice() {
        SettingsSaveData settings;
        settings.sfxVolume = 0.25f;
        settings.Save(SettingsSaveData::kFileName);
        settings.sfxVolume = 0.75f;
        settings.Save(SettingsSaveData::kFileName);
    }
    // One load and one save of 0.5, in a child.
    int LoadAndSave(const std::string& errorFragment) {
        // A load that blocks on something like a pipe would stop the whole test run, so the work
        // happens in a child. Its answer is one number: the load state in the low four bits, plus
        // 16 if the save succeeded and 32 if the expected error was logged exactly once.
        return test::RunBounded([&](std::string&) {
                   std::unique_ptr<SettingsSaveData> loaded;
                   int result = static_cast<int>(SettingsSaveData::Load(loaded));
                   loaded->sfxVolume = 0.5f;
                   if (loaded->SerializeObjectToFile(SettingsSaveData::kFileName)) result |= kSaved;
                   if (!errorFragment.empty() && Count(errorFragment) == 1) result |= kErrorLogged;
                   return result;
               })
            .code;
    }
    // Insists on Loaded, so a value that had to be fetched from the backup does not pass as
    // stored.
    float Stored() {
        std::unique_ptr<SettingsSaveData> loaded;
        EXPECT_EQ(SettingsSaveData::Load(loaded), eSaveDataLoadState::Loaded);
        return loaded->sfxVolume;
    }

    test::Victim victim;
};

TEST_P(HostileSaveFiles, EndInAClearStateWithNothingOutsideTouched) {
    const std::string name = GetParam().name;
    // Three outcomes follow from the replaced name. For the record itself the load falls back to
    // the backup; for the temporary or the backup the load is normal; and in each of these the
    // save of 0.5 succeeds, except where a folder sits at the temporary's name.
    const bool record = name == SettingsSaveData::kFileName;
    // Other kinds at this name have to give way to the new temporary file, but a folder is left
    // standing and so the save must fail.
    const bool blocksTheTemporary = name == std::string(SettingsSaveData::kFileName) + ".tmp" &&
                                    GetParam().kind == eHostileKind::Directory;
    std::string fragment = record ? "Could not deserialize file (" + Path(name) + ", exception: "
                           : blocksTheTemporary
                               ? "Could not serialize file (" + Path("Settings.dat")
                               : "";
    SaveTwice();
    std::string why = test::Plant(GetParam().kind, Path(name), victim);
    // Some kinds cannot be created on some systems; Plant then returns the reason and the case is
    // skipped, not failed.
    if (!why.empty()) GTEST_SKIP() << why;
    int result = LoadAndSave(fragment);
    // Both special results are ruled out first, because the bits below mean nothing unless the
    // child finished.
    ASSERT_NE(result, test::kHung) << "the load or the save blocked";
    ASSERT_NE(result, test::kCrashed);
    EXPECT_TRUE(victim.untouched());
    // 15 masks the four bits below kSaved, so the load states must stay under 16.
    int state = result & 15;
    EXPECT_EQ(state, static_cast<int>(record ? eSaveDataLoadState::RecoveredFromBackup
                                             : eSaveDataLoadState::Loaded));
    if (!fragment.empty()) EXPECT_TRUE(result & kErrorLogged) << "no error naming the file";
    if (blocksTheTemporary) {
        // The load still gave 0.75, and the failed save of 0.5 must not have changed that.
        EXPECT_FALSE(result & kSaved);
        EXPECT_EQ(Stored(), 0.75f) << "the previous file is intact";
        EXPECT_TRUE(std::filesystem::is_directory(Path(name))) << "a folder is never removed";
    } else {
        EXPECT_TRUE(result & kSaved);
        EXPECT_EQ(Stored(), 0.5f);
        EXPECT_TRUE(std::filesystem::is_regular_file(Path("Settings.dat")));
        EXPECT_FALSE(std::filesystem::exists(Path("Settings.dat.tmp")));
    }
    // Stored() has loaded the record once more, this time in the test's own process, so the
    // outside file is checked again.
    EXPECT_TRUE(victim.untouched());
}

// Three names times six kinds give 18 cases. The names are string literals, so the pointers kept
// in the cases stay valid.
std::vector<HostileCase> AllCases() {
    std::vector<HostileCase> cases;
    for (const char* name : {"Settings.dat", "Settings.dat.tmp", "Settings.dat.bak"})
        for (eHostileKind kind :
             {eHostileKind::SymbolicLink, eHostileKind::HardLink, eHostileKind::Fifo,
              eHostileKind::Directory, eHostileKind::Device, eHostileKind::HugeSparseFile})
            cases.push_back({name, kind});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileSaveFiles, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the file names contain dots, so the text goes through CaseName.
                             return test::CaseName(std::string(info.param.name) + "_" +
                                                   test::NameOf(info.param.kind));
                         });

// A disk that fills up: the save fails, says so, and the previous file stays whole.
using FullDisk = savetest::SaveTest;

TEST_F(FullDisk, KeepsThePreviousSave) {
    // 64 << 10 is 65536 bytes, small enough to fill quickly.
    test::SmallDisk disk(64 << 10);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason();
    SaveData::SetStoragePath(disk.dir());
    SettingsSaveData settings;
    settings.sfxVolume = 0.25f;
    ASSERT_TRUE(settings.SerializeObjectToFile(SettingsSaveData::kFileName));
    // Comes after the first save, so there is a good file that the failing save could damage.
    disk.Fill();
    int result = test::RunBounded([&](std::string&) {
                     settings.sfxVolume = 0.5f;
                     bool saved = settings.SerializeObjectToFile(SettingsSaveData::kFileName);
                     // Bit 1 stands for a successful save and bit 2 for the logged error, so the
                     // expected 2 means that the save failed and gave the reason once.
                     return (saved ? 1 : 0) | (Count("No space left on device") == 1 ? 2 : 0);
                 }).code;
    EXPECT_EQ(result, 2) << "the failed save reports the full disk";
    std::unique_ptr<SettingsSaveData> loaded;
    EXPECT_EQ(SettingsSaveData::Load(loaded), eSaveDataLoadState::Loaded);
    EXPECT_EQ(loaded->sfxVolume, 0.25f);
    // A leftover temporary file would go on taking up room on a disk that has none.
    EXPECT_FALSE(std::filesystem::exists(disk.dir() + "/Settings.dat.tmp"));
}

}  // namespace
