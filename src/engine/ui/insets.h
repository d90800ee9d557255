#pragma once

#include "engine/core/node.h"

namespace engine::inline ui {

/// Distances inwards from the sides of a rectangle. Written as one number, as [sides, top and bottom], or as
/// [left, bottom, right, top].
struct Insets {
    /// Left and bottom.
    Vec2 low{0};
    /// Right and top.
    Vec2 high{0};

    Vec2 Total() const { return low + high; }
    Rect Inside(Rect rect) const { return {rect.min + low, glm::max(rect.size - Total(), 0.0f)}; }

    bool operator==(const Insets&) const = default;
};

void Decode(const Node& node, Insets& insets);
Node ToNode(const Insets& insets);

}
