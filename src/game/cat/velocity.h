#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Measures how fast its object moved in the last frame, whatever moved it.
class Velocity : public Component {
public:
    float Get() const { return glm::length(velocity); }
    /// Upwards.
    float GetVertical() const { return velocity.y; }

private:
    void OnCreate() override { oldPosition = Owner().Position(); }
    void OnFrame() override {
        if (Time().delta > 0) velocity = (Owner().Position() - oldPosition) / Time().delta;
        oldPosition = Owner().Position();
    }

    Vec3 velocity{0};
    Vec3 oldPosition{0};
};

}
