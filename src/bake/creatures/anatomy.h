#pragma once

#include "bake/creatures/skeleton.h"
#include "bake/creatures/surface.h"

namespace bake::inline creatures {

/// A creature at rest: its bones, and one skinned, laid-out surface holding the body and all its parts.
struct Anatomy {
    Skeleton skeleton;
    Surface surface;
    /// The names of the parts. The first is "body".
    std::vector<std::string> parts;
    /// The side of the square texture that the layout is made for.
    int textureSize = 0;
};

/// Builds what a creature's body.yaml describes.
Anatomy BuildAnatomy(const Node& recipe);
/// Another solid round a skeleton's body, meshed, laid out and skinned as the body is at each place, with no parts:
/// what a costume is made of.
Anatomy BuildSkin(Skeleton skeleton, const Field& solid, const Node& skin);

/// The share of a vertex that the flagged bones move, from 0 to 1.
float Hold(const Influences& skin, const std::vector<bool>& bones);

}
