#pragma once

#include <span>

#include "bake/creatures/surface.h"

namespace bake::inline creatures {

/// Cuts the surface into nearly flat charts and packs them into a square texture of `size` texels, splitting the
/// vertices on the cuts. `detail` gives each vertex's share of texels to a metre, 1 being ordinary; a connected piece
/// with no detail at all is of one colour, and gets a single small swatch.
void LayOut(Surface& surface, std::span<const float> detail, int size);

/// A place on the resting body that a texel shows.
struct Texel {
    Vec3 position{0}, normal{0};
    /// The triangle that it lies on, and each corner's share in it.
    uint32_t triangle = 0;
    Vec3 shares{0};
};

/// What each pixel of a laid-out surface's texture shows.
struct TexelMap {
    int size = 0;
    std::vector<Texel> texels;
    /// For each pixel, its texel or, between the charts, the nearest one: filtering then finds no seams.
    std::vector<uint32_t> nearest;
};

TexelMap MapTexels(const Surface& surface, int size);

}
