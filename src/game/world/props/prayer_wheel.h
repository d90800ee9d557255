#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class ClipPlayer;
}
namespace engine::inline audio {
class AudioSource;
}

namespace game::inline world {

/// A prayer wheel by the temple path: a cat brushing past sets its drum spinning, and it chimes. A quest spins it
/// too. It spins again only once it has stopped.
class PrayerWheel : public Component, public IExecutable {
public:
    static void Describe(Type<PrayerWheel>& type);

    void Execute() override { Spin(); }
    void Spin();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Check() override;

    /// Turns the drum, and rings its chime by an event.
    Ref<ClipPlayer> spin;
    /// A level settles for a moment before a wheel answers, so that none spins as the cat appears beside it.
    float armAfter = 1;
    bool armed = false;
    bool toldNoSpin = false;
};

}
