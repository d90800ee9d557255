#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline physics {
class Body;
}

namespace game::inline world {

class MouseFlightController;

/// Something that flies under its own push, such as the forest's leaf: set off, it flies on and turns so that its
/// nose follows where the player aims, banking into its turns. Its view and its aim are the flight camera that it
/// makes for itself. It cannot climb above `yMax`, and with a `clearance` it keeps that high above whatever lies under
/// it and just ahead, so that it rises over trees and hills on its own.
class Plane : public Component, public IExecutable {
public:
    static void Describe(Type<Plane>& type);

    void Execute() override;
    void CancelExecution() override;

    float Pitch() const { return pitch; }
    float Yaw() const { return yaw; }
    float Roll() const { return roll; }

    Ref<MouseFlightController> controller;
    float thrust = 100;
    /// For pitch, yaw and roll.
    Vec3 turnTorque{90, 25, 45};
    float forceMult = 1000;
    float sensitivity = 5;
    /// Degrees off the aim at which it banks fully into a turn.
    float aggressiveTurnAngle = 10;
    float yMax = 45;
    /// Metres above the ground, the treetops or the roofs that it keeps to; 0 lets it fly as low as it is aimed.
    float clearance = 0;
    /// Above 0, the steepest bank in degrees into which the aim rolls it; it turns on, but no harder.
    float maxBank = 0;
    Asset<Template> flightCameraPath;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void SetUpFlightCamera();
    Routine TakeOff();
    /// Pitch, yaw and roll that would bring the nose round to a point.
    Vec3 Autopilot(Vec3 target) const;
    /// The point to make for instead of `target`, if that would take it lower than its clearance.
    std::optional<Vec3> ClimbTarget(Vec3 target) const;

    void SetPitch(float value) { pitch = std::clamp(value, -1.0f, 1.0f); }
    void SetYaw(float value) { yaw = std::clamp(value, -1.0f, 1.0f); }
    void SetRoll(float value) { roll = std::clamp(value, -1.0f, 1.0f); }

    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    Ref<Body> rigid;
    bool rollOverride = false;
    bool pitchOverride = false;
    bool isActive = false;
    Ref<Object> flightCamera;
};

}
