#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "services/prelude.h"

namespace services::inline notifications {

using WallClock = std::chrono::system_clock;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// From 1, the least, to 5; 4 is high.
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    WallClock::time_point fireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// Notices that the system shows the player at a set time, whether the game runs then or not.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Withdraws every notice of the game, shown or still to come.
    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules a notice on a registered channel, and gives its number.
    virtual int Send(const Notification& notification, std::string_view channel) = 0;
    virtual NotificationStatus Status(int id) const = 0;
};

}
