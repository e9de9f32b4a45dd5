/*
 * Takes the notification controller through losing and regaining focus while the test sets the
 * clock by hand. Leaving schedules the play reminder and then passes the focus change on; coming
 * back dismisses what was shown before the focus change. The tests then compare three places that
 * must agree: the manager's pending list, the desktop service's counts and the saved file.
 */
#include "game/platform/LocalNotificationController.h"
#include "game/platform/notifications/DefaultSerializer.h"
#include "game/platform/notifications/notifications_fixture.h"

namespace varnholt {
namespace {

using test_support::NotificationsTest;

class LocalNotificationControllerTest : public NotificationsTest {
protected:
    // What the application does when the game loses focus, and when it gets it back.
    void LoseFocus() {
        // The reminder has to be scheduled first, because in queue mode the focus loss is what
        // hands the queue to the service and saves it.
        controller->SchedulePlayReminder();
        controller->DoApplicationFocus(false);
    }
    void GainFocus() {
        controller->DismissAllNotifications();
        controller->DoApplicationFocus(true);
    }
    // Reads the file with a serializer and platform of its own, so the result shows what is on
    // disk and not what the manager remembers.
    std::vector<std::shared_ptr<IGameNotification>> Saved() {
        DesktopNotificationsPlatform reader(nullptr);
        return DefaultSerializer(file().string())
            .Deserialize(reader)
            .value_or(std::vector<std::shared_ptr<IGameNotification>>{});
    }
};

TEST_F(LocalNotificationControllerTest, LosingFocusKeepsOnePlayReminderForADayLater) {
    LocalNotificationsManager* manager = MakeManager(OperatingMode::Queue);
    EXPECT_EQ(platform->defaultChannelId(), "game_channel0");
    LoseFocus();
    // The second loss must replace the first reminder, not add another. The delivery time checked
    // below therefore counts a full 86400 seconds from this later moment.
    now = now.AddSeconds(30);
    LoseFocus();
    ASSERT_EQ(manager->pendingNotifications().size(), 1u);
    EXPECT_EQ(platform->scheduledCount(), 1u);
    std::vector<std::shared_ptr<IGameNotification>> saved = Saved();
    ASSERT_EQ(saved.size(), 1u);
    const IGameNotification& reminder = *saved[0];
    EXPECT_EQ(reminder.id(), 1);
    EXPECT_EQ(reminder.title(), "Battle awaits...");
    EXPECT_EQ(reminder.body(), "Lord Krakens forces are approaching. Can you defeat them?");
    EXPECT_EQ(reminder.group(), "game_channel0");
    EXPECT_EQ(reminder.badgeNumber(), 1);
    EXPECT_EQ(reminder.deliveryTime(), now.AddSeconds(24 * 60 * 60));
}

TEST_F(LocalNotificationControllerTest, ComingBackDismissesShownOnesAndReadsTheReminderBack) {
    LocalNotificationsManager* manager = MakeManager(OperatingMode::Queue);
    controller->SendNotification("Shown", "now", now.AddSeconds(3), 4, std::nullopt, false,
                                 LocalNotificationController::kReminderChannelId);
    LoseFocus();
    now = now.AddSeconds(4);
    platform->Update();  // the service shows the first one while the game is away
    ASSERT_EQ(platform->displayedCount(), 1u);
    // The clock is 4 seconds on and notification 4 was due after 3, so only the reminder, with id
    // 1, may still be pending.
    GainFocus();
    EXPECT_EQ(platform->displayedCount(), 0u);
    ASSERT_EQ(manager->pendingNotifications().size(), 1u);
    EXPECT_EQ(manager->GetNotification(1)->notification->title(), "Battle awaits...");
    EXPECT_FALSE(manager->GetNotification(4));
    controller->CancelPendingNotificationItem(*manager->GetNotification(1));
    EXPECT_TRUE(manager->pendingNotifications().empty());
    EXPECT_EQ(platform->scheduledCount(), 0u);
}

}  // namespace
}  // namespace varnholt
