/*
 * Loads the Root scene into fresh worlds and checks what the application has ready before and
 * during its first frames. The services are reached through App's static accessors, which are
 * filled by the scene load and, for the notification service, emptied again when the world ends.
 * Storage is pointed at a temporary folder before any scene is loaded, so saved settings,
 * reminders and player data stay within one test. Most checks look at the state straight after
 * loading; the last test runs the frame loop from an empty folder through to the hub.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/system/content_root.h"
#include "engine/system/storage.h"
#include "engine/ui/pointer_input.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/platform/AttributionController.h"
#include "game/platform/LocalNotificationController.h"
#include "game/platform/PlatformController.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/platform/audio/AudioController.h"
#include "game/platform/input/InputController.h"
#include "game/platform/notifications/LocalNotificationsManager.h"
#include "game/savedata/SaveDataController.h"
#include "game/savedata/SettingsSaveData.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenDefs.h"
#include "game/screens/policy/ScreenPolicy.h"
#include "game/setup/AutoPlayer.h"
#include "game/setup/GameTypes.h"
#include "support/log_capture.h"
#include "tests/support/temp_path.h"

namespace varnholt {
namespace {

class AppStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = ::test::TestTempPath("varnholt_app_");
        // Clears what an interrupted earlier run may have left, since leftover files would be read
        // back as saved data.
        std::filesystem::remove_all(dir);
        engine::Storage::SetPersistentDataPathOverride(dir.string());
        RegisterAssetKinds();
        RegisterGameTypes();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    // A member, so it is already capturing during SetUp and covers the whole test.
    test::LogCapture log;
};

TEST_F(AppStartupTest, TheRootSceneFillsTheRegistryInOrder) {
    engine::World world;
    engine::AssetCatalogue catalogue(VARNHOLT_ASSETS_DIR);
    ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
    ASSERT_NE(App::platform(), nullptr);
    // typeid compares the exact class, so a derived controller would fail here where a
    // dynamic_cast would pass. The assertion before it matters because typeid on a dereferenced
    // null pointer throws.
    EXPECT_EQ(typeid(*App::platform()), typeid(PlatformController));
    EXPECT_NE(App::saveData(), nullptr);
    EXPECT_NE(App::input(), nullptr);
    EXPECT_NE(App::audioController(), nullptr);
    EXPECT_NE(App::analytics(), nullptr);
    EXPECT_NE(App::attribution(), nullptr);
    ASSERT_NE(App::localNotificationController(), nullptr);
    ASSERT_NE(App::screen(), nullptr);
    EXPECT_EQ(App::screen()->startingScreenType(), eScreenType::AppLoading);
    // A screen type may have no scene linked to it: Policy has one, WorldPlunder does not.
    EXPECT_TRUE(ScreenDefs::sceneLinkInfo().GetSceneReferenceForType(eScreenType::Policy));
    EXPECT_FALSE(ScreenDefs::sceneLinkInfo().GetSceneReferenceForType(eScreenType::WorldPlunder));
    // The services come after the root component, in the order they were created.
    auto& components = App::platform()->gameObject()->components();
    // The size is asserted before the indexing below. Six is App itself plus five services, so
    // adding a component to this object means changing this count and perhaps the indices.
    ASSERT_EQ(components.size(), 6u);
    EXPECT_NE(dynamic_cast<App*>(components[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<PlatformController*>(components[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<SaveDataController*>(components[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<InputController*>(components[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<AnalyticsController*>(components[4].get()), nullptr);
    EXPECT_NE(dynamic_cast<AttributionController*>(components[5].get()), nullptr);
}

TEST_F(AppStartupTest, FocusChangesReachTheNotificationService) {
    {
        // No root scene: no notification service yet, and a focus change does nothing.
        engine::World world;
        App* bare = world.CreateGameObject("Bare")->AddComponent<App>();
        ASSERT_EQ(App::localNotificationController(), nullptr);
        // The call must return without a service to pass the change to, and without logging
        // anything that names the controller.
        bare->OnApplicationFocus(false);
        EXPECT_FALSE(log.Contains("LocalNotificationController"));
    }
    engine::World world;
    engine::AssetCatalogue catalogue(VARNHOLT_ASSETS_DIR);
    ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
    // App sits on the same object as the platform controller, so it can be found from there.
    App* app = App::platform()->GetComponent<App>();
    LocalNotificationsManager* manager = App::localNotificationController()->manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Mode(), OperatingMode::Queue);
    app->OnApplicationFocus(false);
    app->OnApplicationFocus(false);
    // Losing focus twice keeps one reminder: the second replaces the first.
    ASSERT_EQ(manager->pendingNotifications().size(), 1u);
    // Both reminders use id 1, which is how the second takes the place of the first. The file
    // checked next therefore holds a single record: 5 bytes of header and 108 of record, 113 in
    // all.
    EXPECT_EQ(manager->pendingNotifications()[0]->notification->id(), 1);
    // Version and count, then one record: id, title, body, no subtitle, channel, badge, time.
    EXPECT_EQ(std::filesystem::file_size(dir / "notifications.bin"),
              5u + (1 + 4) + (1 + 16) + (1 + 57) + 1 + (1 + 13) + (1 + 4) + 8);
    app->OnApplicationFocus(true);
    // Back in the game: the reminder is read back and stays pending until replaced.
    ASSERT_EQ(manager->pendingNotifications().size(), 1u);
    // The title is 16 characters long, matching the 1 + 16 bytes counted for it in the file size
    // above.
    EXPECT_EQ(manager->pendingNotifications()[0]->notification->title(), "Battle awaits...");
}

TEST_F(AppStartupTest, TheNotificationServiceIsGivenBackWhenTheApplicationEnds) {
    // Declared outside the block so that it outlives the world; its counts can then still be read
    // once the world is gone.
    engine::AssetCatalogue catalogue(VARNHOLT_ASSETS_DIR);
    {
        engine::World world;
        ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
        ASSERT_NE(App::localNotificationController(), nullptr);
        // Exactly one reference is held while the application runs, so a single release has to
        // bring it back to zero.
        EXPECT_EQ(catalogue.ReferenceCount(App::kLocalNotificationControllerPath), 1);
    }
    EXPECT_EQ(App::localNotificationController(), nullptr);
    EXPECT_EQ(catalogue.ReferenceCount(App::kLocalNotificationControllerPath), 0);
    EXPECT_EQ(catalogue.instanceCount(), 0u);
}

TEST_F(AppStartupTest, TheStoredEffectsMuteHoldsFromTheFirstSound) {
    // Both values are tried, so a fixed default could not satisfy the test. The folder is not
    // cleared between the passes, so the second one overwrites the setting stored by the first.
    for (bool muted : {true, false}) {
        SCOPED_TRACE(muted ? "muted" : "not muted");
        {
            // The record as a previous run left it.
            std::filesystem::create_directories(dir);
            SaveData::SetStoragePath(dir.string());
            std::unique_ptr<SettingsSaveData> stored;
            // On the first pass the folder is empty, and a usable record is expected all the same.
            SettingsSaveData::Load(stored);
            ASSERT_NE(stored, nullptr);
            stored->SetSfxMuted(muted);
            // The record is marked and then written, so the setting is on disk before the scene
            // loads. The block also ends the record's life, leaving the file to carry the value
            // over.
            stored->MarkForSave();
            stored->TrySave();
        }
        // Sound rendered offline, so the sound service has its mixer as on a device.
        engine::ContentRoot::SetFolder(VARNHOLT_ASSETS_DIR);
        // Declared before the world it is attached to, so it is destroyed after it.
        engine::AudioEngine audio(std::make_unique<engine::OfflineAudioBackend>(48000, true));
        engine::World world;
        audio.AttachTo(world);
        engine::AssetCatalogue catalogue(VARNHOLT_ASSETS_DIR);
        ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
        // Not one frame has run: the loading screen has read nothing yet.
        AudioController* sound = App::audioController();
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(sound->masterMixer(), nullptr);
        // Starts at a value that neither case expects, so a read that left it untouched could not
        // pass.
        float sfxDecibels = 1;
        ASSERT_TRUE(sound->masterMixer()->GetFloat("sfxVolume", sfxDecibels));
        // Muting is done by level: -144 dB is a gain of about 0.00000006, in effect silence, while
        // 0 dB leaves the sound unchanged.
        EXPECT_FLOAT_EQ(sfxDecibels, muted ? -144.f : 0.f);
        EXPECT_EQ(sound->IsSFXMuted(), muted);
        // Compares two booleans: PlaySFX has to return null when muted and a playing sound when
        // not.
        EXPECT_EQ(sound->PlaySFX(eAudioSfxName::GenericButtonSfx) == nullptr, muted);
    }
}

TEST_F(AppStartupTest, AutoplayPressesAcceptWithInjectedTouches) {
    engine::World world;
    // Input and pointer handling are attached before the automatic player is created, because its
    // presses arrive as injected touches and need both to reach a button.
    engine::InputSystem::AttachTo(world);
    engine::AttachPointerInput();
    engine::AssetCatalogue catalogue(VARNHOLT_ASSETS_DIR);
    ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
    AutoPlayer player(world);
    // With the simulated clock, the 240 frames below do not depend on how fast the machine runs
    // them.
    engine::FrameLoop loop(world, engine::FrameLoop::Clock::Simulated);
    bool sawPolicy = false;
    for (int i = 0; i < 240; ++i) {
        loop.RunFrame();
        // Gathered over all frames, because the policy screen has given way to the hub by the time
        // the loop ends.
        sawPolicy |= App::screen()->IsScreenInHierarchy(eScreenType::Policy);
    }
    EXPECT_TRUE(sawPolicy);
    EXPECT_GE(player.pressCount(), 1);
    ASSERT_NE(App::screen()->GetCurrentScreen(), nullptr);
    EXPECT_EQ(App::screen()->GetCurrentScreen()->screenType(), eScreenType::Hub);
    // SetUp emptied the folder, so this file can only have been written during this run.
    EXPECT_TRUE(std::filesystem::exists(dir / "User.dat"));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace varnholt
