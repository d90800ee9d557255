#pragma once

#include "engine/animation/clip.h"

namespace engine::inline animation {

/// The stretch of a timeline that one frame covers. It counts on past the end, whether or not the timeline loops.
struct TimeSpan {
    /// Where on the timeline the stretch ends.
    float Position() const;
    /// Whether it passes a moment, in either direction. Consecutive stretches never share one.
    bool Passes(float moment) const;
    /// How much a curve over the timeline grows during the stretch.
    Vec4 Growth(const Curve& curve) const;

    float from = 0;
    float to = 0;
    float length = 0;
    bool loops = false;
};

/// A clip's share of one frame.
struct ClipSample {
    const Clip* clip = nullptr;
    TimeSpan span;
    float weight = 1;
};

}
