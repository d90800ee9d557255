#pragma once

#include "bake/places/compass.h"

namespace bake::inline places {

/// Where a thing stands: upright, and turned about its origin.
struct Stand {
    Vec3 position{0};
    float turn = 0;
    float scale = 1;

    Mat4 Matrix() const { return Compose(position, AngleAxis(turn, kUp), Vec3(scale)); }
};

/// The room that a part of a thing takes: an upright box, turned with it.
struct Footprint {
    Footprint(const Bounds& local, const Stand& stand);

    /// Whether they are less than `gap` apart from the side, and level with each other. A negative gap forgives.
    bool Touches(const Footprint& other, float gap) const;

    std::array<Vec2, 4> corners;
    float bottom;
    float top;
};

}
