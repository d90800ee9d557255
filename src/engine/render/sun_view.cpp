/*
 * Builds orthographic views along the sunlight: a rotation alone turns the world to face that way,
 * and a box measured in the turned space sets the projection's sides and depth.
 */
#include "engine/render/sun_view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::inline render {
namespace {

/// How far beyond a box, towards the sun and away from it, shadows are still worked out.
constexpr float kReach = 15;

Mat4 Facing(Vec3 towardsSun) {
    return glm::mat4_cast(glm::inverse(LookRotation(-towardsSun)));
}

Mat4 Projection(const Bounds& seen) {
    return glm::ortho(seen.min.x, seen.max.x, seen.min.y, seen.max.y, seen.min.z - kReach, seen.max.z + kReach);
}

}

Mat4 SunViewOfBox(Vec3 towardsSun, const Bounds& box) {
    constexpr float kRim = 0.1f;
    const Mat4 view = Facing(towardsSun);
    return Projection(Bounds{box.min - kRim, box.max + kRim}.Transformed(view)) * view;
}

Mat4 SunViewOfBall(Vec3 towardsSun, Vec3 centre, float radius, int side) {
    const Mat4 view = Facing(towardsSun);
    const float texel = 2 * radius / static_cast<float>(side);
    // With radius 10 and side 1000 a texel is 0.02, so 0.033 is rounded to 0.04.
    const Vec3 middle = glm::round(TransformPoint(view, centre) / texel) * texel;
    return Projection({middle - radius, middle + radius}) * view;
}

}
