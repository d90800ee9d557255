/*
 * Keeps notices in memory and mirrors them in a text file, which is rewritten whole after each
 * change. Construction reads the file and then logs what has come due, the one point at which a
 * notice turns from scheduled to delivered. Channels are not saved, so each run has to register
 * them before it calls Send.
 */
#include "services/notifications/local_schedule.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace services::inline notifications {
namespace {

/// A notice to a line: its number, whether it was delivered, its time in seconds of the epoch, its channel, title and
/// text, between tabs.
constexpr const char* kFileName = "notifications.txt";

// Tabs and line breaks separate fields and entries in the file, so inside a text they become
// spaces.
std::string OneLine(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

}

LocalSchedule::LocalSchedule(std::filesystem::path folder) : file(std::move(folder) / kFileName) {
    Read();
    DeliverDue();
}

void LocalSchedule::Read() {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Entry entry;
        std::string delivered, seconds;
        // A line without its three leading fields, or whose number does not parse, is skipped, and
        // the next Write leaves it out.
        if (!(fields >> entry.id >> delivered >> seconds)) continue;
        // Extraction stops at the space after the seconds; dropping it keeps it out of the
        // channel's name.
        fields.ignore(1);
        std::getline(fields, entry.channel, '\t');
        std::getline(fields, entry.notification.title, '\t');
        std::getline(fields, entry.notification.text);
        entry.delivered = delivered == "1";
        entry.notification.fireTime = WallClock::time_point(std::chrono::seconds(std::atoll(seconds.c_str())));
        // Keeps new numbers above all those read: after 3 and 7 the next is 8.
        nextId = std::max(nextId, entry.id + 1);
        entries.push_back(std::move(entry));
    }
}

void LocalSchedule::Write() const {
    std::ofstream out(file, std::ios::trunc);
    for (const Entry& entry : entries) {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(entry.notification.fireTime.time_since_epoch()).count();
        out << entry.id << ' ' << (entry.delivered ? 1 : 0) << ' ' << seconds << ' ' << OneLine(entry.channel) << '\t'
            << OneLine(entry.notification.title) << '\t' << OneLine(entry.notification.text) << '\n';
    }
    if (!out) LogError("The schedule of notices could not be written");
}

void LocalSchedule::DeliverDue() {
    bool changed = false;
    for (Entry& entry : entries) {
        // A time equal to now counts as due.
        if (entry.delivered || entry.notification.fireTime > WallClock::now()) continue;
        LogInfo("Notice: {}: {}", entry.notification.title, entry.notification.text);
        entry.delivered = changed = true;
    }
    if (changed) Write();
}

void LocalSchedule::CancelAll() {
    // nextId is left alone, so this run does not give a withdrawn number again, and Status answers
    // Unknown for it.
    entries.clear();
    Write();
}

void LocalSchedule::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the earlier channel, so an id occurs once at most.
    std::erase_if(channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels.push_back(channel);
}

int LocalSchedule::Send(const Notification& notification, std::string_view channel) {
    if (std::ranges::none_of(channels, [&](const NotificationChannel& known) { return known.id == channel; })) {
        LogError("No notice channel {} is registered", channel);
        return -1;
    }
    entries.push_back({nextId, std::string(channel), notification, false});
    Write();
    // The entry above holds the number from before the increment, the same one that is returned
    // here.
    return nextId++;
}

NotificationStatus LocalSchedule::Status(int id) const {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    if (found == entries.end()) return NotificationStatus::Unknown;
    return found->delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

}
