#pragma once

#include <functional>

#include "bake/creatures/pose.h"

namespace bake::inline creatures {

/// How long a clip is and whether it repeats. What it is made of fits itself to that.
struct Timing {
    float length = 1;
    bool loops = false;
};

/// Adds its share to the pose at a time in seconds.
using Motion = std::function<void(float time, Pose& pose)>;

/// A map of times to poses, eased through without overshooting.
Motion ReadKeys(const Node& keys, const PoseBook& book, Timing timing);
/// A pose that swings either way, or pulses from nothing to all of it, a whole number of times.
Motion ReadWave(const Node& wave, const PoseBook& book, Timing timing);
/// A map of poses or dials to the times at which each is flicked on and off again.
Motion ReadFlicks(const Node& flicks, const PoseBook& book);
/// One stride to the clip: each paw stays put on a floor that passes at `speed`, then swings forward again.
Motion ReadGait(const Node& gait, const PoseBook& book, Timing timing);

}
