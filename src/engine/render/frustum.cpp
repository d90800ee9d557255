/*
 * Cuts the seen space out with six planes taken from the rows of the view-projection matrix, and
 * tests a box by its furthest reach towards the inside of each.
 */
#include "engine/render/frustum.h"

namespace engine::inline render {

Frustum::Frustum(const Mat4& viewProjection, Rect window) {
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[0] - window.min.x * rows[3],
              window.Max().x * rows[3] - rows[0],
              rows[1] - window.min.y * rows[3],
              window.Max().y * rows[3] - rows[1],
              rows[3] + rows[2],
              rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 centre = box.Center();
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Only the sign counts, so the planes need not have unit length.
        return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

}
