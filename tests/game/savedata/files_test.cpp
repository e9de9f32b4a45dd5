/*
 * Checks how records reach the disk: the previous file is kept as a backup, a damaged file is
 * recovered from it, and unreadable files are set aside under a number. The later tests fork a
 * child that fails or is killed in the middle of writing, while the parent inspects what is left.
 * They depend on a save replacing the old file in one step, so that a reader finds either the old
 * content or the new.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SettingsSaveData.h"
#include "save_fixture.h"

using namespace varnholt;

namespace {
class Files : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        defs.units = {"Sloop"};
    }
    // Two saves, so the file holds `second` and the backup `first` (the sfx volume).
    void SaveTwice(float first, float second) {
        SettingsSaveData settings;
        settings.sfxVolume = first;
        settings.Save(SettingsSaveData::kFileName);
        settings.sfxVolume = second;
        settings.Save(SettingsSaveData::kFileName);
    }
};

TEST_F(Files, WritesKeepThePreviousFileAsBackupAndLeaveNoTemporaryFile) {
    SaveTwice(0.25f, 0.75f);
    EXPECT_TRUE(Exists("Settings.dat.bak"));
    EXPECT_FALSE(Exists("Settings.dat.tmp"));
    std::unique_ptr<SettingsSaveData> loaded;
    SettingsSaveData::Load(loaded);
    EXPECT_EQ(loaded->sfxVolume, 0.75f);
}

TEST_F(Files, ADamagedFileIsRecoveredFromItsBackup) {
    SaveTwice(0.25f, 0.75f);
    std::string good = Read("Settings.dat");
    // Half of a valid file, as an interrupted write might leave it. The backup holds 0.25, so that
    // value and not 0.75 must come back.
    std::string damaged = good.substr(0, good.size() / 2);
    Write("Settings.dat", damaged);

    std::unique_ptr<SettingsSaveData> loaded;
    EXPECT_EQ(SettingsSaveData::Load(loaded), eSaveDataLoadState::RecoveredFromBackup);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->sfxVolume, 0.25f);
    EXPECT_EQ(Count("Could not deserialize file (" + Path("Settings.dat") + ", exception: "), 1);
    EXPECT_EQ(Read("Settings.dat.unreadable.1"), damaged) << "the bad file is kept as it was";
    // The recovered record was written at once; the backup is still the good one.
    std::unique_ptr<SettingsSaveData> again;
    EXPECT_EQ(SettingsSaveData::Load(again), eSaveDataLoadState::Loaded);
    EXPECT_EQ(again->sfxVolume, 0.25f);
}

TEST_F(Files, FileAndBackupBothBadAreMovedAsideNeverReplaced) {
    // In the second round the names ending in 1 are taken, so the files must go to 2 instead of
    // overwriting the first pair.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        std::string junk = "junk " + std::to_string(round);
        Write("Settings.dat", junk);
        Write("Settings.dat.bak", "old junk");
        std::unique_ptr<SettingsSaveData> loaded;
        EXPECT_EQ(SettingsSaveData::Load(loaded), eSaveDataLoadState::MovedAside);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->sfxVolume, 1.0f);
        EXPECT_EQ(Read("Settings.dat.unreadable." + std::to_string(round)), junk);
        EXPECT_TRUE(Exists("Settings.dat.bak.unreadable." + std::to_string(round)));
        std::unique_ptr<SettingsSaveData> fresh;
        EXPECT_EQ(SettingsSaveData::Load(fresh), eSaveDataLoadState::Loaded)
            << "a fresh file was written at once";
    }
}

TEST_F(Files, AFailedWriteLogsTheErrorAndClearsTheMark) {
    Write("not-a-folder", "x");
    // A regular file as the storage folder makes opening any path below it fail, whatever the
    // user's permissions.
    SaveData::SetStoragePath(Path("not-a-folder"));
    SettingsSaveData settings;
    settings.MarkForSave();
    settings.TrySave();
    // The mark is cleared despite the failure, so the same record is not tried again until it is
    // marked anew.
    EXPECT_FALSE(settings.isMarkedForSave());
    auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].find(" <color=#FFE4B5>[Save Data]</color> Could not serialize file (" +
                             Path("not-a-folder/Settings.dat") + ", exception: "),
              0u)
        << errors[0];
}

// A write that runs out of room (here: a file size limit) leaves the old file as it was.
TEST_F(Files, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    InventorySaveData small;
    small.Save(InventorySaveData::kFileName);
    std::string before = Read("Inventory.dat");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default the signal for exceeding the size limit kills the process; ignored, it lets
        // the write fail with an error the code can report.
        signal(SIGXFSZ, SIG_IGN);
        // 16 bytes more than the old file: the 200 tags below cannot fit, so the write breaks off
        // partway.
        rlimit limit{static_cast<rlim_t>(before.size() + 16), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        InventorySaveData big;
        for (int i = 0; i < 200; ++i) big.unlockTags.push_back("Tag" + std::to_string(i));
        // _exit leaves without running the test framework or flushing buffers copied from the
        // parent. Code 0 means the save reported its failure, as it should.
        _exit(big.SerializeObjectToFile(InventorySaveData::kFileName) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported its failure";
    EXPECT_EQ(Read("Inventory.dat"), before);
    EXPECT_FALSE(Exists("Inventory.dat.tmp"));
}

// A child process saves in a loop and is killed at a random moment, many times over; the file
// must be readable after every kill.
TEST_F(Files, KilledWhileSavingLeavesAReadableFile) {
    {
        InventorySaveData first;
        first.Save(InventorySaveData::kFileName);
    }
    // The fixed seed repeats the same delays, though not the exact moment at which a save is hit.
    std::mt19937 random(1234);
    engine::Log::SetStderrEnabled(false);
    int lastSeen = -1, changes = 0;
    // Starts at 60 for the one byte per round that is read before the kill; the drain loop adds
    // the others.
    long saves = 60;
    for (int round = 0; round < 60; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            InventorySaveData inventory;
            // Each round counts from its own hundred, so round 3 starts at 300, and the value
            // loaded afterwards shows whether this child's saves arrived.
            for (int n = 100 * round;; ++n) {
                inventory.reputationXp = n;
                // One to seven entries: at n = 6 there are seven and at n = 7 one again, so files
                // grow and shrink and remains of a longer one would show.
                inventory.currencies.resize(1 + n % 7, InventoryCurrencyData("CurrencyGold"));
                inventory.Save(InventorySaveData::kFileName);
                char done = 1;
                if (write(saved[1], &done, 1) != 1) _exit(1);
            }
        }
        // Without this the parent itself would keep the pipe open, and the drain loop below would
        // never see its end.
        close(saved[1]);
        // Once the child has saved at least once, kill it somewhere in its next saves.
        char done;
        ssize_t got = read(saved[0], &done, 1);
        if (got == 1) usleep(random() % 6000);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child to be gone ensures that nothing is still writing when the file is
        // loaded.
        waitpid(child, &status, 0);
        char drained[4096];
        for (ssize_t n; (n = read(saved[0], drained, sizeof drained)) > 0;) saves += n;
        close(saved[0]);
        ASSERT_EQ(got, 1);
        // The child must have died from the signal, not left through its own _exit after a failed
        // write to the pipe.
        ASSERT_TRUE(WIFSIGNALED(status));

        std::unique_ptr<InventorySaveData> loaded;
        // Loaded, not RecoveredFromBackup: the main file itself has to be whole after the kill.
        ASSERT_EQ(InventorySaveData::Load(loaded), eSaveDataLoadState::Loaded) << "round " << round;
        changes += loaded->reputationXp != lastSeen;
        lastSeen = loaded->reputationXp;
    }
    EXPECT_EQ(changes, 60) << "every child wrote before it was killed";
    // How many saves fit before each kill depends on how fast the disk flushes (a loaded
    // machine manages fewer), so it is reported, not checked.
    RecordProperty("saves", static_cast<int>(saves));
}
}  // namespace
