#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline audio {
class AudioSource;
}
namespace engine::inline physics {
class Body;
}

namespace game::inline world {

/// Drives a ride without wheels of its own from the joystick, while it has the controls: the stick's side turns it on
/// the spot, and forwards and back push it along `direction`, the harder the further the stick is pushed. A rumble
/// plays and the wheels' models turn while it rolls.
class SimpleRide : public Component, public IExecutable {
public:
    static void Describe(Type<SimpleRide>& type);

    void Execute() override { canControll = true; }
    void CancelExecution() override;

    float speed = 1;
    float rideSensitivity = 0.1f;
    float rotationSensitivity = 0.1f;
    /// The way it travels, in its own space.
    Vec3 direction{0, 0, 1};
    /// Looping, and louder the faster it goes.
    Ref<AudioSource> rumble;
    /// Turn about their X as it rolls.
    std::vector<Ref<Object>> wheels;
    float wheelRadius = 0.2f;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Roll(float distance);

    bool canControll = false;
    Vec2 input{0};
    Vec2 move{0};
    Vec3 force{0};
    Ref<Body> _rigidbody;
};

}
