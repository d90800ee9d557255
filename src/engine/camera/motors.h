#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine::inline camera {

/// Where a camera would like to be, if nothing were in its way.
struct Framing {
    float yaw = 0;
    /// Above 0 it looks down.
    float pitch = 0;
    float distance = 0;
    /// Of the point that it looks at, above the anchor.
    float height = 0;
};

/// One way for a rig to move. It goes by its object's name.
class CameraMotor : public Component {};

/// Orbits the anchor as the player drags the view.
class YawPitchMotor : public CameraMotor {
public:
    static void Describe(Type<YawPitchMotor>& type);

    /// Turns by a frame's view input, within the limits.
    void Steer(Vec2 view);
    Framing GetFraming() const { return {yaw, pitch, distance * zoom, height}; }
    /// Limits of -180 and 180 leave the yaw free.
    void LimitYaw(float least, float most);

    float yaw = 0;
    float pitch = 0;
    float minPitch = -80;
    float maxPitch = 80;
    /// A share of the distance.
    float zoom = 1;

private:
    float minYaw = -180;
    float maxYaw = 180;
    float distance = 1;
    float height = 0;
    /// Degrees of yaw and of pitch for each unit of view input.
    Vec2 turnRate{2.5f, 1.8f};
};

/// Eases from wherever the rig is into a yaw-pitch motor, which then takes over.
class TransitionMotor : public CameraMotor {
public:
    static void Describe(Type<TransitionMotor>& type);

    Ref<YawPitchMotor> to;
    float transitionTime = 0.5f;
    /// Given to that motor as the transition starts.
    std::optional<float> zoom;
};

}
