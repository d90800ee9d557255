#pragma once

#include "bake/creatures/anatomy.h"
#include "bake/creatures/layout.h"

namespace bake::inline creatures {

/// How much of each texel a marking covers, from 0 to 255.
using Stencil = std::vector<uint8_t>;

/// Draws a marking, which is a list of strokes placed on the resting body.
Stencil DrawMarking(const Node& strokes, const Anatomy& anatomy, const TexelMap& map);

}
