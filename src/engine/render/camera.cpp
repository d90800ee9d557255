/*
 * Converts between the world and the pixels of the screen, and keeps enabled cameras listed in the
 * stage, where `Main` looks for them. The conversions and the projection all rest on `PixelSize`,
 * the world units that one pixel covers at a given distance, so a change there moves them
 * together. Depth is measured along the camera's local Z.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/type.h"

namespace engine::inline render {

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("near", &Camera::nearPlane)
        .Field("far", &Camera::farPlane)
        .Field("depth", &Camera::depth)
        .Field("aboveOverlays", &Camera::aboveOverlays)
        .Field("layers", &Camera::layers)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("viewport", &Camera::viewport);
}

Camera* Camera::Main() {
    const auto& cameras = Use<Stage>().cameras;
    const auto rank = [](const Camera* camera) {
        // False sorts before true, so tagged cameras win whatever their depth. After that the
        // lowest depth wins, and among equals the first in the list.
        return std::pair(!camera->Owner().HasTag("MainCamera"), camera->depth);
    };
    return cameras.empty() ? nullptr : std::ranges::min(cameras, {}, rank);
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Use<Renderer>().ScreenSize();
    // At least one pixel each way, so that `PixelSize` does not divide by zero when the viewport
    // or the screen has no area.
    return {glm::round(Vec2(viewport.x, viewport.y) * screen),
            glm::max(glm::round(Vec2(viewport.z, viewport.w) * screen), 1.0f)};
}

float Camera::PixelSize(float distance) const {
    // An orthographic size above 0 makes the distance irrelevant. In perspective, a 90 degree view
    // at distance 10 has a half height of 10, so over 100 pixels each covers 0.2.
    const float half = orthographicSize > 0 ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * distance;
    return 2 * half / PixelRect().size.y;
}

Mat4 Camera::ViewProjection() const {
    // The width comes from the rounded pixel rectangle, which keeps pixels square at any viewport
    // shape.
    const Vec2 half = PixelRect().size * PixelSize(nearPlane) / 2.0f;
    const Mat4 projection = orthographicSize > 0 ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                                 : glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return projection * glm::inverse(Compose(Owner().Position(), Owner().Rotation(), Vec3(1)));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
    const float pixel = PixelSize(local.z);
    // A perspective camera has a pixel size of 0 at its own plane, so such a point goes to the
    // centre instead of being divided by zero. The returned z keeps its sign, and is negative for
    // points behind the camera.
    return {PixelRect().Center() + (pixel == 0 ? Vec2(0) : Vec2(local) / pixel), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec3 local((Vec2(point) - PixelRect().Center()) * PixelSize(point.z), point.z);
    return Owner().Position() + Owner().Rotation() * local;
}

Camera::Sight Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    // Two points under the same pixel, one unit of depth apart, give the direction. This serves
    // both projections: orthographic rays come out parallel, perspective ones spread.
    return {origin, Normalized(ScreenToWorld({point, nearPlane + 1}) - origin)};
}

void Camera::OnEnable() {
    Use<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<Stage>().cameras, this);
}

}
