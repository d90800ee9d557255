#pragma once

#include <span>

#include "bake/prelude.h"
#include "engine/core/bitmap.h"
#include "engine/core/signal.h"
#include "engine/scene/world.h"

namespace engine::inline scene {
class Object;
}

namespace bake::inline sheets {

/// A world with a plain floor, soft light and a camera, for taking pictures of one thing at a time.
class Studio {
public:
    explicit Studio(int pictureSize);

    /// Points the camera so that it just takes in `outline`, with the floor at the lowest of it, or at 0 if that is
    /// near.
    void Aim(std::span<const Vec3> outline, float yaw, float pitch);
    /// Keeps the direction, and looks at `point` from so many times as near.
    void CloseIn(Vec3 point, float zoom);
    Bitmap Shoot(std::string text);
    /// Clears away what was destroyed.
    void Sweep() { world.Frame(0); }

private:
    World world;
    Object* camera;
    Object* floor;
    float distance = 1;
    std::string caption;
    Connection captioning;
};

/// The vertices of all that is drawn at and below an object, as it is posed now.
std::vector<Vec3> OutlineOf(Object& object);

}
