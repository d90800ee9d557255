#pragma once

#include "engine/scene/component.h"

namespace engine::inline render {

/// Shows the world from its object, looking along +Z. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    /// What lies behind all that it draws; with `Nothing`, the cameras before it show through.
    enum class Clear { Sky, Color, Nothing };

    struct Sight {
        Vec3 origin;
        Vec3 direction;
    };

    static void Describe(Type<Camera>& type);
    /// The running camera that is tagged "MainCamera", or else the first to be drawn; nothing if none is running.
    static Camera* Main();

    /// The part of the screen that it fills.
    Rect PixelRect() const;
    Mat4 ViewProjection() const;
    /// The z of a screen point is its distance in front of the camera, and is negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// What lies under a point of the screen.
    Sight ScreenToRay(Vec2 point) const;
    /// How many metres a pixel covers at a distance.
    float PixelSize(float distance) const;

    /// From the bottom to the top of the picture.
    float fieldOfView = 54;
    /// Above 0, there is no perspective, and this is half the picture's height in metres.
    float orthographicSize = 0;
    float nearPlane = 0.05f;
    float farPlane = 300;
    /// Cameras are drawn from the lowest depth to the highest.
    float depth = 0;
    /// It is drawn over the interface instead of under it.
    bool aboveOverlays = false;
    LayerMask layers;
    Clear clear = Clear::Sky;
    Color background{0, 0, 0};
    /// Its left, bottom, width and height, in fractions of the screen.
    Vec4 viewport{0, 0, 1, 1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

constexpr auto EnumNames(Camera::Clear) {
    return std::array{"sky", "color", "nothing"};
}

}
