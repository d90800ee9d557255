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
/// makes for itself. It cannot climb above `yMax`.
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
    Asset<Template> flightCameraPath;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void SetUpFlightCamera();
    Routine TakeOff();
    /// Pitch, yaw and roll that would bring the nose round to a point.
    Vec3 Autopilot(Vec3 target) const;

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
