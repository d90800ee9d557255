#pragma once

#include "bake/creatures/motion.h"

namespace bake::inline creatures {

/// Where a bone is, in the model's space. Its scale is its own, and moves nothing else here.
struct Placement {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
};

/// A placement for every bone.
using Posture = std::vector<Placement>;

/// Turns the bones as the pose says, and bends the limbs to their paws, stretching them if they are too short.
Posture Solve(const Skeleton& skeleton, const Pose& pose);

/// Lets the floppy bones trail behind on springs through evenly spaced frames, and keeps them above `floor`.
void AddFollowThrough(const Skeleton& skeleton, std::vector<Posture>& frames, Timing timing, float floor);

/// A bone's placement in its parent's space.
Placement Local(const Skeleton& skeleton, const Posture& posture, int bone);

}
