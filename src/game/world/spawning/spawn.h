#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// Finds a spot near a point with nothing but floor (colliders tagged "podlaha") around it, so that what is put
/// there does not land in the furniture. It sits on each object that puts things down.
class Spawn : public Component {
public:
    static void Describe(Type<Spawn>&) {}

    /// The first free corner of a square `areaSize` across round `center`, trying a larger and higher square a pass at
    /// a time; the centre itself, unchecked, when none is free.
    Vec3 GetEmptySpace(Vec3 center, float areaSize, float radius) const;
    /// Whether a ball of `radius` there touches only floor.
    bool IsEmptySpaceAt(Vec3 position, float radius) const;
    /// The four corners of a box's level middle: (-x, +z), (+x, +z), (-x, -z), (+x, -z).
    static std::array<Vec3, 4> GetArrayOfBoundsAtCenterY(const Bounds& box);
};

}
