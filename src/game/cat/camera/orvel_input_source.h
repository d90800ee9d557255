#pragma once

#include "engine/camera/camera_input.h"
#include "game/prelude.h"

namespace game::inline cat {

/// The movement and view axes of the camera rig and the cat, from keys, mouse, gamepad or the on-screen controls.
class OrvelInputSource : public CameraInput {
public:
    float MovementX() const override;
    float MovementY() const override;
    float ViewX() const override;
    float ViewY() const override;

private:
    void OnStart() override;
    float Movement(int axis) const;
    float View(int axis) const;

    bool isTouchControlEnabled = true;
};

}
