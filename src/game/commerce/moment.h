#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "game/prelude.h"

namespace game::inline commerce {

/// A point in the real world's time, which rewards are counted in.
using Moment = std::chrono::sys_time<std::chrono::microseconds>;
using Span = std::chrono::microseconds;

/// What the device's own clock says.
Moment DeviceNow();
Span SpanOf(double seconds);

/// As saves keep it: ISO 8601 in UTC with seven digits of fraction, "2026-12-29T14:23:16.0000000+00:00".
std::string FormatMoment(Moment moment);
/// ISO 8601 with or without a fraction, with "Z" or an offset. Nothing if it is anything else.
std::optional<Moment> ParseMoment(std::string_view text);

}
