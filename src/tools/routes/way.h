#pragma once

#include <span>

#include "tools/routes/terrain.h"

namespace tools::inline routes {

/// Somewhere to get to: within `reach` of a box.
struct Goal {
    /// From the middle of a cat whose paws are there to the box.
    float DistanceFrom(Vec3 paws) const;
    /// Whether such a cat is near enough, with no wall in between.
    bool IsMetAt(Vec3 paws) const;

    Bounds box;
    float reach;
};

struct Way {
    /// The first leads to the spot where the cat is.
    std::vector<Link> links;
    /// Which goal it leads to.
    size_t goal;
};

/// The easiest way to any of the goals.
std::optional<Way> FindWay(Terrain& terrain, Vec3 from, std::span<const Goal> goals);

}
