/*
 * Starts the game as a desktop and as a handheld and reads the local schedule to see which
 * reminder each start leaves behind.
 */
#include "services/notifications/local_schedule.h"
#include "support/test_game.h"

namespace game {
namespace {

using Reminder = TestGame;

const std::vector<LocalSchedule::Entry>& Scheduled() {
    // The cast to a reference throws if the game runs on another kind of Notifications.
    return dynamic_cast<const LocalSchedule&>(Use<Notifications>()).Entries();
}

TEST_F(Reminder, AHandheldKeepsOnlyTheNewestStartsReminderDueTwoDaysLaterAndADesktopNone) {
    driver->Step(3);
    EXPECT_TRUE(Scheduled().empty());

    // The second start finds the first one's reminder, and the count must still be one.
    for (int start = 0; start < 2; ++start) {
        Restart({.android = true});
        const auto started = WallClock::now();
        driver->Step(3);
        ASSERT_EQ(Scheduled().size(), 1u);
        const LocalSchedule::Entry& reminder = Scheduled()[0];
        EXPECT_EQ(reminder.notification.title, "Someone misses you!");
        EXPECT_EQ(reminder.channel, "mirrowChannel");
        using Hours = std::chrono::duration<double, std::ratio<3600>>;
        // The tolerance is 0.01 hours, or 36 seconds.
        EXPECT_NEAR(Hours(reminder.notification.fireTime - started).count(), 48, 0.01);
        EXPECT_EQ(Use<Notifications>().Status(reminder.id), NotificationStatus::Scheduled);
    }
}

}
}
