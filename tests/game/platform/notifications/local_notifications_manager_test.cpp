/*
 * Exercises the notification manager in its operating modes against the desktop platform, a real
 * file and a clock moved by hand. Entries are scheduled on the manager and kept in its pending
 * list; in queue mode they reach the service only when focus is lost, which also writes the file.
 * Coming back to focus or running a frame then decides what stays pending. The tests follow an
 * entry through the list, the service and the file, since the modes differ in where it is kept.
 */
#include "engine/core/frame_loop.h"
#include "game/platform/notifications/DefaultSerializer.h"
#include "game/platform/notifications/LocalNotificationsManager.h"
#include "notifications_fixture.h"

namespace varnholt {
namespace {

using test_support::NotificationsTest;
using Manager = LocalNotificationsManager;

class LocalNotificationsManagerTest : public NotificationsTest {
protected:
    // Schedules an entry relative to the test's clock; a negative number of seconds puts it in the
    // past. Without an id, the manager has to supply one. The returned entry shares its
    // notification with the manager, so tests can change it or watch it afterwards.
    std::shared_ptr<PendingNotification> Schedule(Manager& manager, const std::string& title,
                                                  double inSeconds,
                                                  std::optional<int> id = std::nullopt) {
        std::shared_ptr<IGameNotification> n = manager.CreateNotification();
        n->SetTitle(title);
        n->SetId(id);
        n->SetDeliveryTime(now.AddSeconds(inSeconds));
        return manager.ScheduleNotification(n);
    }
    // Gives an empty list for a missing file as well, so a count of zero doesn't tell a missing
    // file from one without records.
    std::vector<std::shared_ptr<IGameNotification>> Saved() {
        DesktopNotificationsPlatform reader(nullptr);
        return DefaultSerializer(file().string())
            .Deserialize(reader)
            .value_or(std::vector<std::shared_ptr<IGameNotification>>{});
    }
    // Keeps the manager's own order, so a comparison checks the sorting as well as the contents.
    std::vector<std::string> PendingTitles(const Manager& manager) {
        std::vector<std::string> titles;
        for (const auto& p : manager.pendingNotifications())
            titles.push_back(p->notification->title().value_or(""));
        return titles;
    }
};

TEST_F(LocalNotificationsManagerTest, FirstStartLoadsNothingAndFailsNothing) {
    Manager* manager = MakeManager(OperatingMode::Queue);
    EXPECT_TRUE(manager->Initialized());
    EXPECT_TRUE(manager->pendingNotifications().empty());
    // Starting up must not create the file; only the absence of warnings and errors shows that its
    // lack was taken as normal.
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(LocalNotificationsManagerTest, QueueModeDropsWhatIsDueTooSoonAndNumbersBadgesInTimeOrder) {
    Manager* manager = MakeManager(OperatingMode::Queue);
    auto later = Schedule(*manager, "later", 7200);
    auto soon = Schedule(*manager, "soon", 1.5);
    auto past = Schedule(*manager, "past", -10);
    auto sooner = Schedule(*manager, "sooner", 60);
    // Queued, not yet handed to the service, and given ids of their own.
    EXPECT_FALSE(later->notification->scheduled());
    EXPECT_TRUE(later->notification->id());
    // Queued within the same microsecond, yet each has an id of its own.
    EXPECT_NE(later->notification->id(), sooner->notification->id());
    EXPECT_EQ(platform->scheduledCount(), 0u);

    // Leaving drops the entries due in 1.5 and -10 seconds and sorts the rest by time, so 60 comes
    // before 7200 although it was scheduled last.
    manager->DoApplicationFocus(false);
    EXPECT_EQ(PendingTitles(*manager), (std::vector<std::string>{"sooner", "later"}));
    EXPECT_EQ(platform->scheduledCount(), 2u);
    EXPECT_TRUE(sooner->notification->scheduled());
    // The badges were numbered for the service and taken off again.
    EXPECT_FALSE(sooner->notification->badgeNumber());
    std::vector<std::shared_ptr<IGameNotification>> saved = Saved();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]->title(), "sooner");
    EXPECT_EQ(saved[1]->title(), "later");
    // The saved record has no badge either: a stored number would look like one set by the caller.
    EXPECT_FALSE(saved[0]->badgeNumber());
    (void)soon, (void)past;
}

// Notes the badge of every notification handed to the service.
class BadgeRecorder : public DesktopNotificationsPlatform {
public:
    // The vector is borrowed, not copied, so it must outlive the scheduling done through this
    // object.
    explicit BadgeRecorder(std::vector<int>& out)
        : DesktopNotificationsPlatform(nullptr), _out(out) {}
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& n) override {
        // The badge is noted at the moment of handover because the manager takes its own numbers
        // off again afterwards. A 0 stands for no badge.
        _out.push_back(n->badgeNumber().value_or(0));
        DesktopNotificationsPlatform::ScheduleNotification(n);
    }

private:
    std::vector<int>& _out;
};

TEST_F(LocalNotificationsManagerTest, BadgesAreNumberedOnlyWhenNoneIsSet) {
    for (bool presetBadge : {false, true}) {
        // The file from the previous round is removed, or the new manager could start with its
        // entries.
        std::filesystem::remove(file());
        Manager* manager = world.CreateGameObject("m")->AddComponent<Manager>();
        // The mode and the platform factory are set before Initialize, so that it builds the
        // recording platform.
        manager->SetMode(OperatingMode::Queue);
        std::vector<int> badgesAtService;
        manager->SetPlatformFactory([&](const std::vector<GameNotificationChannel>&) {
            return std::make_unique<BadgeRecorder>(badgesAtService);
        });
        manager->Initialize({{"game_channel0", "Default Game Channel", "Generic notifications"}});
        Schedule(*manager, "second", 200);
        auto first = Schedule(*manager, "first", 100);
        // One preset badge switches the numbering off for the whole list. The list then stays as
        // scheduled, "second" before "first", and handing over from its end gives 9 and then 0.
        // With numbering, "first" gets 1 and "second" gets 2, and the same backward walk gives 2
        // and then 1.
        if (presetBadge) first->notification->SetBadgeNumber(9);
        manager->DoApplicationFocus(false);
        // Handed over from the end of the list, which is in time order only when numbered.
        EXPECT_EQ(badgesAtService,
                  presetBadge ? std::vector<int>({9, 0}) : std::vector<int>({2, 1}));
    }
}

TEST_F(LocalNotificationsManagerTest, EachModeKeepsWhatItMustWhenLeaving) {
    // One row for each mode, with the counts expected after leaving and after returning, starting
    // from two entries of which only "again" asks to be rescheduled.
    struct Case {
        OperatingMode mode;
        size_t kept;               // records in the file after leaving
        size_t scheduledOnReturn;  // at the service after coming back
        size_t pendingOnReturn;
    };
    // The two modes without clearing keep both entries everywhere. QueueAndClear keeps none.
    // QueueClearAndReschedule saves only "again" and, on return, has it pending in the manager but
    // not at the service.
    for (Case c : {Case{OperatingMode::NoQueue, 2, 2, 2}, Case{OperatingMode::Queue, 2, 2, 2},
                   Case{OperatingMode::QueueAndClear, 0, 0, 0},
                   Case{OperatingMode::QueueClearAndReschedule, 1, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        std::filesystem::remove(file());
        Manager* manager = MakeManager(c.mode, false);
        Schedule(*manager, "plain", 3600, 5);
        // The flag is set on the entry after scheduling and must still reach the file, as it
        // decides what is saved on leaving.
        Schedule(*manager, "again", 7200, 6)->reschedule = true;
        manager->DoApplicationFocus(false);
        EXPECT_EQ(Saved().size(), c.kept);
        manager->DoApplicationFocus(true);
        EXPECT_EQ(platform->scheduledCount(), c.scheduledOnReturn);
        EXPECT_EQ(manager->pendingNotifications().size(), c.pendingOnReturn);
        if (c.mode == OperatingMode::QueueClearAndReschedule)
            EXPECT_TRUE(manager->pendingNotifications()[0]->reschedule);
    }
}

TEST_F(LocalNotificationsManagerTest, EntriesWhoseTimePassesWhileOpenExpireAndAreReported) {
    Manager* manager = MakeManager(OperatingMode::Queue);
    Schedule(*manager, "brief", 10);
    Schedule(*manager, "long", 1000);
    std::vector<std::string> expired;
    manager->LocalNotificationExpired.Subscribe([&](const std::shared_ptr<PendingNotification>& p) {
        expired.push_back(p->notification->title().value_or(""));
    });
    // Expiry follows the fixture's clock, not the frame time: the first frame runs with the clock
    // unmoved and expires nothing, and the second runs 11 seconds on, past the 10 of "brief" but
    // not the 1000 of "long".
    engine::FrameLoop loop(world, engine::FrameLoop::Clock::Simulated);
    loop.RunFrame();
    EXPECT_TRUE(expired.empty());
    now = now.AddSeconds(11);
    loop.RunFrame();
    EXPECT_EQ(expired, std::vector<std::string>{"brief"});
    EXPECT_EQ(PendingTitles(*manager), std::vector<std::string>{"long"});
}

TEST_F(LocalNotificationsManagerTest, ADueNotificationIsShownAndDeliveredWhileTheGameRuns) {
    // Without a queue the entry reaches the service without any loss of focus, so running a frame
    // is enough to deliver it.
    Manager* manager = MakeManager(OperatingMode::NoQueue);
    auto pending = Schedule(*manager, "Ahoy", 5, 3);
    // The body is set after scheduling and still shows up in the log line, so the service must
    // work on this same object and not on an earlier copy.
    pending->notification->SetBody("Ships sighted");
    std::vector<int> delivered;
    manager->LocalNotificationDelivered.Subscribe(
        [&](const std::shared_ptr<PendingNotification>& p) {
            // The id can be read without a check because the entry was scheduled with id 3.
            delivered.push_back(*p->notification->id());
        });
    engine::FrameLoop loop(world, engine::FrameLoop::Clock::Simulated);
    now = now.AddSeconds(6);
    loop.RunFrame();
    EXPECT_EQ(delivered, std::vector<int>{3});
    EXPECT_TRUE(manager->pendingNotifications().empty());
    // No desktop service here: the notification is written to the log.
    EXPECT_TRUE(log.Contains("Notification 3: Ahoy - Ships sighted"));
    EXPECT_EQ(platform->displayedCount(), 1u);
    manager->DismissAllNotifications();
    EXPECT_EQ(platform->displayedCount(), 0u);
}

// Covers calls made before Initialize, calls that come too late after it, and null arguments.
// std::invalid_argument derives from std::logic_error, so the checks for the latter accept both
// types, while those for invalid_argument demand the narrower one.
TEST_F(LocalNotificationsManagerTest, MisuseFailsLoudly) {
    engine::GameObject* go = world.CreateGameObject("m");
    Manager* manager = go->AddComponent<Manager>();
    EXPECT_THROW(manager->CreateNotification(), std::logic_error);
    EXPECT_THROW(manager->DismissAllNotifications(), std::logic_error);
    // From here on the manager is an initialized one, so a second Initialize and a late change of
    // serializer must both be refused.
    manager = MakeManager(OperatingMode::Queue, false);
    EXPECT_THROW(manager->Initialize({}), std::logic_error);
    EXPECT_THROW(manager->SetSerializer(nullptr), std::logic_error);
    EXPECT_THROW(manager->ScheduleNotification(nullptr), std::invalid_argument);
    EXPECT_THROW(platform->ScheduleNotification(nullptr), std::invalid_argument);
    EXPECT_THROW(manager->CreateNotification()->SetDeliveryTime(std::nullopt),
                 std::invalid_argument);
}

}  // namespace
}  // namespace varnholt
