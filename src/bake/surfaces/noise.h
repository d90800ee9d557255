#pragma once

#include <cstdint>

#include "bake/prelude.h"
#include "engine/core/math.h"

namespace bake::inline surfaces {

/// A number from 0 up to 1 that depends on nothing but its arguments.
float Chance(uint32_t seed, int a, int b = 0);

/// Smooth noise from 0 to 1 with `cells` bumps each way across the unit square, which it tiles.
float TilingNoise(Vec2 point, Int2 cells, uint32_t seed);

}
