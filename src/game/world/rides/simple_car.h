#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline audio {
class AudioSource;
class Sound;
}
namespace engine::inline physics {
class WheelCollider;
}

namespace game::inline world {

/// One axle of a car: whether its wheels are driven and whether they steer, and the models that show them.
struct Axes {
    static void Describe(Type<Axes>& type);

    bool motor = false;
    bool steering = false;
    Ref<WheelCollider> leftWheelCollider;
    Ref<WheelCollider> rightWheelCollider;
    Ref<Object> leftWheelMesh;
    Ref<Object> rightWheelMesh;
};

/// Drives a car on its wheels from the joystick, while it has the controls: forwards and back, steered to the side,
/// slowing by itself when the stick is let go, braking hard while Space is held. The paw button sounds the horn.
class SimpleCar : public Component, public IExecutable {
public:
    static void Describe(Type<SimpleCar>& type);

    void Execute() override { canControll = true; }
    void CancelExecution() override;

    /// Puts the wheels' models where their wheels are.
    bool applyVisual = true;
    float maxMotorTorque = 10;
    /// Degrees.
    float maxSteeringAngle = 30;
    float brakeTorque = 30;
    /// The brake on driven wheels while the stick is let go.
    float decelerationForce = 3;
    std::vector<Axes> axes;

    /// The engine's hum, on a looping source, and what the tyres and the horn play through a second one.
    Ref<AudioSource> engineSource;
    Ref<AudioSource> tyreSource;
    Asset<Sound> skidSound;
    Asset<Sound> hornSound;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// Lowers the engine to its idle and lets the tyres squeal only when they slide.
    void SoundEngineAndTyres();

    bool canControll = false;
    Vec2 input{0};
    Vec2 move{0};
    float motor = 0;
    float steering = 0;
    /// When the tyres last squealed, so that a slide plays one squeal and not a chatter.
    double lastSkid = -1;
};

}
