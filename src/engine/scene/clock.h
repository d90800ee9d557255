#pragma once

#include <cstdint>

#include "engine/scene/use.h"

namespace engine::inline scene {

/// The one source of time, in seconds. The world advances it; the game may set `scale`.
struct Clock {
    static constexpr float kPhysicsStep = 0.02f;

    /// How fast game time runs.
    float scale = 1;
    /// Counts from 1; 0 before the first frame.
    int64_t frame = 0;
    /// Game time at this frame, and since the last one. During a physics step, `delta` is the step.
    double now = 0;
    float delta = 0;
    /// The same, whatever the `scale`.
    double realNow = 0;
    float realDelta = 0;
    /// Game time at the latest physics step, which is never later than `now`.
    double physicsNow = 0;
    bool inPhysicsStep = false;

    /// How far this frame lies beyond the latest physics step, as a fraction of a step.
    float PhysicsLag() const { return static_cast<float>((now - physicsNow) / kPhysicsStep); }
};

inline const Clock& Time() {
    return Use<Clock>();
}

}
