#pragma once

#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class ClipPlayer;
}

namespace game::inline world {

/// Plays its object's default clip when set off: a copier that prints, a chair that spins.
class PlayAnimation : public Component, public IExecutable {
public:
    static void Describe(Type<PlayAnimation>& type);

    void Execute() override;
    void SpeedSlow();
    void SpeedDefault();

private:
    void OnCreate() override;

    bool playOnStart = false;
    Ref<ClipPlayer> _animation;
    /// The clip player's own speed, so that a slowed clip can be put back.
    float framerateDefault = 1;
};

}
