#pragma once

#include "engine/scene/component.h"

namespace engine::inline camera {

/// Where a camera rig, and whatever moves relative to it, get their axes from.
class CameraInput : public Component {
public:
    /// From -1 to 1.
    virtual float MovementX() const = 0;
    virtual float MovementY() const = 0;
    /// How far the view was dragged in this frame, to the right and upwards.
    virtual float ViewX() const = 0;
    virtual float ViewY() const = 0;
};

}
