#pragma once

#include <cstdint>

#include "services/prelude.h"

namespace services::inline rooms {

/// The server's clock runs in milliseconds on the wire. The game reads it as seconds in a float, so it comes round
/// every 2^24 ms (4 h 40 min): below that a float still holds it to 2 ms, however long the server has run.
inline constexpr uint32_t serverClockPeriodMs = 1u << 24;

inline float ServerSeconds(uint32_t serverMs) {
    return (serverMs % serverClockPeriodMs) / 1000.0f;
}

/// Seconds from `earlier` to `later`, both read from the server's clock, across its coming round; for spans shorter
/// than half its period.
inline float ServerSecondsBetween(float earlier, float later) {
    constexpr float period = serverClockPeriodMs / 1000.0f;
    float span = later - earlier;
    if (span < -period / 2) span += period;
    if (span > period / 2) span -= period;
    return span;
}

}
