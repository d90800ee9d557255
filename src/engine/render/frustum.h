#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine::inline render {

/// All of the screen, in the coordinates that a projection gives.
inline constexpr Rect kWholeView{{-1, -1}, {2, 2}};

/// The space that is seen through a rectangle of a view.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection, Rect window = kWholeView);

    /// May say yes for a box just off a corner, but never no for one that shows.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

}
