/*
 * Checks the platform controllers in two ways. The PlatformRules tests call static functions with
 * numbers or paths and compare the results, without a fixture. The Platform tests point storage at
 * a fresh temporary folder, set the screen's size and DPI, add a controller to a world and read
 * its effects from the display settings, the captured log and the files on disk. Storage override,
 * display settings and screen capture are shared by the whole process, so the fixture resets them
 * around a test. A screenshot share takes time and advances with world.Step.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/system/display_settings.h"
#include "engine/system/screen.h"
#include "engine/system/storage.h"
#include "game/app/ConsoleDebug.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/platform/AndroidPlatformController.h"
#include "game/platform/EditorPlatformController.h"
#include "game/savedata/SaveData.h"
#include "support/log_capture.h"

using namespace varnholt;
using Resolution = PlatformController::Resolution;

namespace {
// The height is brought down to a limit, 1080 for a tablet and 720 for a phone or an unknown
// device, and the width follows in proportion: 2048x1536 on a tablet gives 2048 * 1080 / 1536 =
// 1440. The limit goes by height even in portrait, so 1001x1440 becomes 500x720.
TEST(PlatformRules, RenderResolutionByDeviceClass) {
    struct Case {
        int width, height;
        eDeviceType type;
        Resolution expected;
    };
    // The last two rows pin the rounding of the width: 1001 * 720 / 1440 = 500.5 must give 500,
    // where rounding halves up would give 501, and 501.5 must give 502, where cutting off the
    // fraction would give 501.
    const Case cases[] = {
        {1920, 1080, eDeviceType::Phone, {1280, 720}},
        {2048, 1536, eDeviceType::Tablet, {1440, 1080}},
        {1280, 720, eDeviceType::Phone, {1280, 720}},
        {1280, 720, eDeviceType::Tablet, {1280, 720}},  // never grows
        {2048, 1536, eDeviceType::Unknown, {960, 720}},
        {1001, 1440, eDeviceType::Phone, {500, 720}},  // 500.5: ties to even
        {1003, 1440, eDeviceType::Phone, {502, 720}},  // 501.5
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlatformController::GetScaledResolution(c.width, c.height, c.type), c.expected)
            << c.width << "x" << c.height;
    }
    EXPECT_EQ(PlatformController::GetMaxScreenResolutionForDeviceType(eDeviceType::Tablet), 1080);
    EXPECT_EQ(PlatformController::GetMaxScreenResolutionForDeviceType(eDeviceType::Phone), 720);
}

// A long side at least twice the short one means a phone; otherwise a diagonal above 6.5 inches
// means a tablet. 2000x1000 at 100 DPI measures over 22 inches and is still a phone, because its
// ratio of 2 settles it.
TEST(PlatformRules, DeviceTypeByRatioAndDiagonal) {
    struct Case {
        int width, height;
        double dpi;
        eDeviceType expected;
    };
    const Case cases[] = {
        {2400, 1080, 100, eDeviceType::Phone},   // ratio 2.22: a phone whatever its size
        {1080, 2400, 100, eDeviceType::Phone},   // portrait alike
        {2000, 1200, 240, eDeviceType::Tablet},  // about 9.7 inches
        {1560, 1170, 300, eDeviceType::Phone},   // exactly 6.5 inches
        {1560, 1170, 299, eDeviceType::Tablet},
        {2000, 1000, 100, eDeviceType::Phone},  // ratio exactly 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatformController::GetDeviceTypeBySize(c.width, c.height, c.dpi), c.expected)
            << c.width << "x" << c.height << " @" << c.dpi;
    EXPECT_NEAR(PlatformController::GetDeviceDiagonalSizeInInches(2000, 1200, 240), 9.72, 0.01);
    // 1560 and 1170 are 4 and 3 times 390, so the diagonal is exactly 5 * 390 = 1950 pixels and
    // 1950 / 300 = 6.5 carries no rounding error, which is why an exact comparison works here.
    EXPECT_EQ(PlatformController::GetDeviceDiagonalSizeInInches(1560, 1170, 300), 6.5);
}

TEST(PlatformRules, DefaultStorageFolderFollowsXdg) {
    // Copied into strings at once, because the pointer getenv returns need not survive the setenv
    // calls below.
    std::string savedXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", "/home/captain", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(engine::Storage::DefaultPersistentDataPath(), "/data/xdg/varnholt");
    // A relative XDG_DATA_HOME counts as if it were unset, so the path falls back to the folder
    // under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(engine::Storage::DefaultPersistentDataPath(), "/home/captain/.local/share/varnholt");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::Storage::DefaultPersistentDataPath(), "/home/captain/.local/share/varnholt");
    engine::Storage::SetPersistentDataPathOverride("/somewhere/else");
    EXPECT_EQ(engine::Storage::persistentDataPath(), "/somewhere/else");
    engine::Storage::SetPersistentDataPathOverride("");
    EXPECT_EQ(engine::Storage::persistentDataPath(), "/home/captain/.local/share/varnholt");
    setenv("HOME", savedHome.c_str(), 1);
    // The variable is unset at this point, so a run that started without it also ends without it.
    if (!savedXdg.empty()) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

TEST(PlatformRules, EditorSaveFolderIsTwoLevelsAboveTheDataFolder) {
    EXPECT_EQ(EditorPlatformController::GetEditorSaveDataPath("/projects/game/Assets/Data"),
              "/projects/game/SaveData");
    // The trailing slash must not count as a level: taking the parent twice from this spelling
    // would stop at /projects/game/Assets.
    EXPECT_EQ(EditorPlatformController::GetEditorSaveDataPath("/projects/game/Assets/Data/"),
              "/projects/game/SaveData");
}

// Controllers are created in the test bodies, after SetUp has redirected storage; one created
// earlier would set up its folder at the default path.
class Platform : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array, and
        // afterwards it holds the real folder name.
        char pattern[] = "/tmp/varnholt-platform-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = std::string(pattern) + "/data";  // missing: the controller creates it
        engine::Storage::SetPersistentDataPathOverride(dir);
        // Back to the defaults, so that values left by an earlier test cannot satisfy the checks
        // on frame rate and resolution.
        engine::DisplaySettings::state() = engine::DisplaySettingsState();
        DebugEx::SetLoggingInterface(DebugLoggerChannels::GetDefaultClientLogger());
    }
    void TearDown() override {
        // The capture function holds references to locals of the test that set it, so it must not
        // outlive that test.
        PlatformController::SetScreenCapture(nullptr);
        engine::Storage::SetPersistentDataPathOverride("");
        // The parent is the folder mkdtemp made; removing just dir would leave it behind in /tmp.
        std::filesystem::remove_all(std::filesystem::path(dir).parent_path());
    }
    // Size and DPI must be set before AddComponent, because the controller reads them while it is
    // being added.
    template <class T = PlatformController>
    T* Create(int width, int height, float dpi) {
        engine::Screen::SetSize(width, height);
        engine::Screen::SetDpi(dpi);
        return world.CreateGameObject("App")->AddComponent<T>();
    }
    std::vector<std::string> Info() const { return log.Texts(engine::LogLevel::Info); }

    std::string dir;
    engine::World world;
    test::LogCapture log;
};

// All of this has to hold straight after AddComponent, since no world.Step runs before the checks.
TEST_F(Platform, CreationSetsFrameRateResolutionAndStorage) {
    PlatformController* platform = Create(2048, 1536, 264);
    const engine::DisplaySettingsState& display = engine::DisplaySettings::state();
    EXPECT_FALSE(display.vSync);
    EXPECT_EQ(display.targetFrameRate, 30);
    // 2048 * 720 / 1536 = 960: the type stays Unknown, so the limit is 720 although the screen has
    // a tablet's size.
    EXPECT_EQ(display.renderWidth, 960);  // the base class knows no tablets
    EXPECT_EQ(display.renderHeight, 720);
    EXPECT_TRUE(display.fullScreen);
    EXPECT_EQ(platform->storagePath(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(SaveData::storagePath(), dir);
    EXPECT_FALSE(platform->isSharingSupported());
    EXPECT_FALSE(platform->IsDeviceMusicPlaying());
    EXPECT_EQ(platform->GetDeviceType(), eDeviceType::Unknown);
}

// The diagonal is 2560 pixels, and 2560 / 264 is about 9.7 inches at a ratio of 1.33, so the
// device is a tablet and the limit rises to 1080.
TEST_F(Platform, AndroidMeasuresTheDeviceAndSetsUpSharing) {
    auto* platform = Create<AndroidPlatformController>(2048, 1536, 264);
    EXPECT_EQ(platform->GetDeviceType(), eDeviceType::Tablet);
    EXPECT_EQ(engine::DisplaySettings::state().renderWidth, 1440);
    EXPECT_EQ(engine::DisplaySettings::state().renderHeight, 1080);
    EXPECT_TRUE(platform->isSharingSupported());
    EXPECT_EQ(platform->shareImagePath(), dir + "/SharedImage.png");
}

TEST_F(Platform, LinuxGetsThePlainController) {
    PlatformController* platform = AddPlatformController(*world.CreateGameObject("Root"));
    // A null pointer would pass this check too, so the next one is needed to show that a
    // controller was added at all.
    EXPECT_EQ(dynamic_cast<AndroidPlatformController*>(platform), nullptr);
    EXPECT_NE(platform, nullptr);
}

TEST_F(Platform, ShareOnlyWarnsWhereUnsupported) {
    Create(1920, 1080, 160)->Share("Ahoy", "");
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Warning),
        (std::vector<std::string>{" <color=#FFE4B5>[Platform]</color> Share Failed: Sharing not "
                                  "implemented on this platform (LinuxPlayer)"}));
}

TEST_F(Platform, SharingAScreenshotTwiceDeletesTheFirstImage) {
    PlatformController* platform = Create(1920, 1080, 160);
    std::vector<std::string> captured;
    // Stands in for the engine's screen capture and writes the PNG immediately, so the wait for
    // the file ends without a "Saving..." line. The 8x4 size lets the test recognise the image as
    // its own.
    PlatformController::SetScreenCapture([&](const std::string& path) {
        captured.push_back(path);
        engine::Image(8, 4, engine::Color(0, 0.4f, 0.8f, 1)).SavePng(path);
    });
    std::string path = dir + "/SharedImage.png";
    // The delete step runs and reports success even when there is no earlier image; the second
    // share below differs by its "Found a screenshot" line.
    platform->ShareScreenshot("first");
    world.Step(1 / 30.0f);
    EXPECT_EQ(Info(), (std::vector<std::string>{"Delete", "Deleted success",
                                                "Create (" + path + ")", "Save done: True"}));
    engine::Image image;
    ASSERT_TRUE(engine::Image::LoadPng(path, image));
    EXPECT_EQ(image.width(), 8);

    // Emptied so that the checks below, including the single warning, count the second share
    // alone.
    log.lines.clear();
    platform->ShareScreenshot("second");
    world.Step(1 / 30.0f);
    EXPECT_EQ(Info(),
              (std::vector<std::string>{"Delete", "Found a screenshot to delete", "Deleted success",
                                        "Create (" + path + ")", "Save done: True"}));
    EXPECT_EQ(captured.size(), 2u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << "the share follows the capture";
}

TEST_F(Platform, AScreenshotNeverWrittenTimesOutAfterFiveSeconds) {
    PlatformController* platform = Create(1920, 1080, 160);
    // No capture function is set, so the image never appears and the wait has to run out.
    platform->ShareScreenshot("lost");
    int frames = 0;
    // The first warning ends the loop; the limit of 400 frames, 40 seconds of game time, ends it
    // if none comes.
    while (log.Texts(engine::LogLevel::Warning).empty() && frames < 400) {
        world.Step(0.1f);
        ++frames;
    }
    std::vector<std::string> info = Info();
    // Keeps the indices below in range. The first three lines are the two about deleting and the
    // "Create" line, so the countdown starts at index 3.
    ASSERT_GE(info.size(), 6u);
    EXPECT_EQ(info[3], "Saving... 5");
    EXPECT_EQ(info[4], "Saving... 4.9");
    EXPECT_EQ(info[info.size() - 2], "Save timed out");
    EXPECT_EQ(info.back(), "Save done: False");
    int saving = 0;
    // rfind with position 0 matches at the start of the line only, and the true result adds one.
    for (auto& line : info) saving += line.rfind("Saving... ", 0) == 0;
    // 5 s / 0.1 s = 50 lines; summing a step of 0.1f is not exact, so one more or one less is
    // allowed.
    EXPECT_NEAR(saving, 50, 1) << "one line a frame for five seconds of 0.1 s frames";
}

TEST_F(Platform, SavingATextureWritesThePngAtOnce) {
    PlatformController* platform = Create(1920, 1080, 160);
    platform->SaveTextureAsShareImage(engine::Image(3, 2, engine::Color(1, 0, 0, 1)));
    engine::Image image;
    ASSERT_TRUE(engine::Image::LoadPng(dir + "/SharedImage.png", image));
    // The far corner of the 3x2 image, which shows that the full width and height were written.
    EXPECT_EQ(image.GetPixel(2, 1), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Info(),
              (std::vector<std::string>{"Saved texture to folder: " + dir + "/SharedImage.png"}));
}
}  // namespace
