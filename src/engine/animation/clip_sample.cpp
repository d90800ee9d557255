/*
 * Maps a frame's stretch of running time onto a timeline, counting laps by division so that one
 * stretch may cross the end of a loop.
 */
#include "engine/animation/clip_sample.h"

namespace engine::inline animation {
namespace {

float Laps(const TimeSpan& span, float time) {
    return span.loops && span.length > 0 ? std::floor(time / span.length) : 0;
}

}

float TimeSpan::Position() const {
    return std::clamp(to - Laps(*this, to) * length, 0.0f, length);
}

bool TimeSpan::Passes(float moment) const {
    // Mirrored, going backwards is the same as going forwards.
    const float sign = to < from ? -1 : 1;
    const float start = (from - moment) * sign;
    const float end = (to - moment) * sign;
    if (!loops || length <= 0) return start <= 0 && end > 0;
    // Without this, a loop starting at 0 would at once pass a moment at its end, as if a lap had
    // just finished.
    const bool beforeFirstLap = from == 0 && moment == length;
    // With length 2 and moment 0.5, going from 2.4 to 2.6 gives ceil(0.95) = 1 and ceil(1.05) = 2,
    // so it passes.
    return std::ceil(start / length) + beforeFirstLap < std::ceil(end / length);
}

Vec4 TimeSpan::Growth(const Curve& curve) const {
    const auto total = [&](float time) {
        const float laps = Laps(*this, time);
        // Growth per whole lap is added, so root motion does not jump back when a loop wraps.
        return (curve.At(length) - curve.At(0)) * laps + curve.At(time - laps * length);
    };
    return total(to) - total(from);
}

}
