#pragma once

#include "engine/core/node.h"

namespace engine::inline ui {

/// Where a widget holds on to its parent, as fractions of it from the bottom left. Along an axis on which `min` and
/// `max` differ, it stretches. Written as a name, as [x, y], or as [left, bottom, right, top].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchor At(Vec2 point) { return {point, point}; }
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    Vec2 Center() const { return (min + max) * 0.5f; }
};

void Decode(const Node& node, Anchor& anchor);
Node ToNode(const Anchor& anchor);

}
