#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine::inline navigation {

/// A smooth path through points, which follows its object as that moves. It passes through every point, with the
/// curve of a Catmull-Rom spline.
class Spline : public Component {
public:
    static void Describe(Type<Spline>& type);

    /// Its length in metres, at the object's scale, which should be the same along every axis.
    float Length();
    /// The point and the way forward at a distance along it, which wraps round if it is `closed` and is clamped if not.
    Vec3 PointAt(float distance);
    Vec3 DirectionAt(float distance);

    /// On the object, in its own space.
    std::vector<Vec3> points;
    /// The last point leads back to the first.
    bool closed = false;

private:
    /// The point a share `t` of the way along segment `segment`, in the object's space.
    Vec3 Local(int segment, float t) const;
    /// Lengths along the path at even steps of each segment, built when first asked for.
    void Measure();
    float Wrapped(float distance);

    std::vector<float> lengths;
    std::vector<Vec3> measured;
};

}
