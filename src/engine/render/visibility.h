#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/frustum.h"

namespace engine::inline render {

/// Works out what a camera can see of closed rooms, through the openings between them. Whatever is in no room is
/// outdoors, which counts as one more room.
class Visibility {
public:
    Visibility(const Mat4& viewProjection, Vec3 eye, std::span<const Bounds> rooms, std::span<const Bounds> portals);

    bool Sees(const Bounds& box) const;
    /// The part of the picture, from -1 to 1, through which a box that it sees may be seen.
    Rect Window(const Bounds& box) const;
    bool SeesOutdoors() const { return outdoors.has_value(); }
    /// The part of the picture, from -1 to 1, through which what is outdoors may be seen.
    Rect OutdoorsWindow() const;

private:
    struct SeenRoom {
        Bounds box;
        Frustum frustum;
        /// On the screen, flat.
        Bounds window;
    };

    Frustum whole;
    std::vector<Bounds> interiors;
    std::vector<SeenRoom> seen;
    std::optional<Frustum> outdoors;
    Bounds outdoorsWindow;
};

}
