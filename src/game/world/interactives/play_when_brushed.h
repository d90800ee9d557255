#pragma once

#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class ClipPlayer;
}

namespace game::inline world {

/// A fixture that does its one thing when the cat brushes past: a library ladder that rolls along its rail, a globe
/// that spins, a typewriter whose carriage clacks across. Its clip sounds by an event, and it plays again only once it
/// has finished.
class PlayWhenBrushed : public Component, public IExecutable {
public:
    static void Describe(Type<PlayWhenBrushed>& type);

    void Execute() override { Play(); }
    void Play();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Check() override;

    Ref<ClipPlayer> clip;
    /// A level settles for a moment before a fixture answers, so that none moves as the cat appears beside it.
    float armAfter = 1;
    bool armed = false;
};

}
