#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline audio {
class AudioSource;
}

namespace game::inline world {

/// Rows a boat from the joystick, while it has the controls: the stick's side turns it, and pushing it forwards
/// rows ahead. A boat does not row backwards. The water laps at the bow while it moves.
class BoatController : public Component, public IExecutable {
public:
    static void Describe(Type<BoatController>& type);

    void Execute() override { canControll = true; }
    void CancelExecution() override;

    float speed = 1;
    float rideSensitivity = 0.1f;
    float rotationSensitivity = 0.1f;
    /// Looping, and louder the faster it goes.
    Ref<AudioSource> lapping;

private:
    void OnFrame() override;

    bool canControll = false;
    /// The stick, and the stick smoothed.
    Vec2 input{0};
    Vec2 move{0};
};

}
