#pragma once

#include <filesystem>
#include <vector>

#include "services/notifications/notifications.h"

namespace services::inline notifications {

/// Keeps the schedule in a file of the data folder, so that it lasts across runs. This desktop has no service that
/// shows a notice while the game is closed, so a notice whose time has come is delivered at the next start, into the
/// log.
class LocalSchedule : public Notifications {
public:
    explicit LocalSchedule(std::filesystem::path folder);

    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, std::string_view channel) override;
    NotificationStatus Status(int id) const override;

    struct Entry {
        int id = 0;
        std::string channel;
        Notification notification;
        bool delivered = false;
    };
    const std::vector<Entry>& Entries() const { return entries; }

private:
    void Read();
    void Write() const;
    void DeliverDue();

    std::filesystem::path file;
    std::vector<NotificationChannel> channels;
    std::vector<Entry> entries;
    int nextId = 1;
};

}
