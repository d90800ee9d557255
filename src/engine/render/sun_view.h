#pragma once

#include "engine/core/math.h"

namespace engine::inline render {

/// The sun's flat projection of a box, and of what may shade it.
Mat4 SunViewOfBox(Vec3 towardsSun, const Bounds& box);

/// The same for a ball. It moves in whole texels of a map with this side, so that shadows' edges do not crawl.
Mat4 SunViewOfBall(Vec3 towardsSun, Vec3 centre, float radius, int side);

}
