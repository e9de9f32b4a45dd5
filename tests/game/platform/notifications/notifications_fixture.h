// A data folder of its own, a clock that stands still until moved, and a notifications manager
// on the desktop platform without the desktop's service (notifications go to the log).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/system/storage.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/platform/LocalNotificationController.h"
#include "game/platform/notifications/DesktopNotificationsPlatform.h"
#include "game/platform/notifications/LocalNotificationsManager.h"
#include "support/log_capture.h"
#include "tests/support/temp_path.h"

namespace varnholt::test_support {

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugEx::SetLoggingInterface(DebugLoggerChannels::GetDefaultClientLogger());
        dir = ::test::TestTempPath("varnholt_notifications_");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Storage::SetPersistentDataPathOverride(dir.string());
        now = LocalDateTime::FromTimeT(1'750'000'000);
        LocalDateTime::SetClock([this] { return now; });
    }
    void TearDown() override {
        LocalDateTime::SetClock(nullptr);
        engine::Storage::SetPersistentDataPathOverride("");
        std::filesystem::remove_all(dir);
    }

    // A manager in `mode` on a platform this test can look into, with the game's controller
    // on the same object unless `withController` is false.
    LocalNotificationsManager* MakeManager(OperatingMode mode, bool withController = true) {
        engine::GameObject* go = world.CreateGameObject("notifications");
        LocalNotificationsManager* manager = go->AddComponent<LocalNotificationsManager>();
        manager->SetMode(mode);
        manager->SetPlatformFactory([this](const std::vector<GameNotificationChannel>& channels) {
            auto made = std::make_unique<DesktopNotificationsPlatform>(nullptr);
            for (const auto& channel : channels) made->RegisterChannel(channel);
            platform = made.get();
            return made;
        });
        if (withController)
            controller = go->AddComponent<LocalNotificationController>();
        else
            manager->Initialize(
                {{"game_channel0", "Default Game Channel", "Generic notifications"}});
        return manager;
    }
    std::filesystem::path file() const { return dir / "notifications.bin"; }

    engine::World world;
    LocalDateTime now;
    DesktopNotificationsPlatform* platform = nullptr;
    LocalNotificationController* controller = nullptr;
    std::filesystem::path dir;
    test::LogCapture log;
};

}  // namespace varnholt::test_support
