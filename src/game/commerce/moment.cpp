/*
 * Converts moments to and from ISO 8601 text at microsecond precision. Number and Skip take
 * accepted characters off the front of one shared string_view, so ParseMoment follows the format
 * from left to right and gives up at the first mismatch. Whatever offset the text carries is
 * worked out of the result, which is in UTC.
 */
#include "game/commerce/moment.h"

#include <charconv>

#include <fmt/format.h>

namespace game::inline commerce {
namespace {

using namespace std::chrono;

/// Reads exactly `digits` digits.
std::optional<int> Number(std::string_view& text, size_t digits) {
    // The view is shortened only on success; a failed read leaves it as it was.
    if (text.size() < digits) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(digits);
    return value;
}

bool Skip(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) return false;
    text.remove_prefix(1);
    return true;
}

}

Moment DeviceNow() {
    return time_point_cast<microseconds>(system_clock::now());
}

Span SpanOf(double seconds) {
    // The cast cuts towards zero: 0.0166667 seconds become 16666 microseconds.
    return duration_cast<Span>(duration<double>(seconds));
}

std::string FormatMoment(Moment moment) {
    // Floor, not a plain cast, so that a moment before 1970 falls on its own day and the time
    // since midnight is never negative.
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss time(moment - day);
    // Subseconds are whole microseconds, six digits; times ten they fill the seventh, so 123456
    // prints as 1234560.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}+00:00", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count() * 10);
}

std::optional<Moment> ParseMoment(std::string_view text) {
    const auto year = Number(text, 4);
    if (!year || !Skip(text, '-')) return std::nullopt;
    const auto month = Number(text, 2);
    if (!month || !Skip(text, '-')) return std::nullopt;
    const auto day = Number(text, 2);
    if (!day || !Skip(text, 'T')) return std::nullopt;
    const auto hour = Number(text, 2);
    if (!hour || !Skip(text, ':')) return std::nullopt;
    const auto minute = Number(text, 2);
    if (!minute || !Skip(text, ':')) return std::nullopt;
    const auto second = Number(text, 2);
    if (!second) return std::nullopt;

    const year_month_day date{std::chrono::year(*year), std::chrono::month(*month), std::chrono::day(*day)};
    // ok() turns away dates such as 30 February. A leap second's 60 passes and rolls over:
    // 23:59:60 becomes midnight of the next day.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
    Moment moment = sys_days(date) + hours(*hour) + minutes(*minute) + std::chrono::seconds(*second);

    if (Skip(text, '.')) {
        // Any number of digits; those beyond a microsecond are dropped.
        int64_t scale = 100000;
        size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            // ".25" adds 2 * 100000 and 5 * 10000, which is 250000 microseconds. After six digits
            // the scale is 0, so further digits are read but add nothing.
            moment += microseconds((text[digits] - '0') * scale);
            scale /= 10;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        text.remove_prefix(digits);
    }
    if (Skip(text, 'Z')) return text.empty() ? std::optional(moment) : std::nullopt;

    const bool ahead = Skip(text, '+');
    if (!ahead && !Skip(text, '-')) return std::nullopt;
    const auto offsetHours = Number(text, 2);
    if (!offsetHours || !Skip(text, ':')) return std::nullopt;
    const auto offsetMinutes = Number(text, 2);
    if (!offsetMinutes || !text.empty() || *offsetHours > 14 || *offsetMinutes > 59) return std::nullopt;
    const minutes offset = hours(*offsetHours) + minutes(*offsetMinutes);
    // A clock ahead of UTC shows a later hour, so its offset is subtracted: 14:00+02:00 is 12:00
    // in UTC.
    return ahead ? moment - offset : moment + offset;
}

}
