#pragma once

#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace engine::inline audio {
class AudioSource;
}

namespace game::inline world {

/// Plays its object's sound when set off, unless it is playing already: a water cooler that glugs.
class PlaySound : public Component, public IExecutable {
public:
    static void Describe(Type<PlaySound>& type);

    void Execute() override;

private:
    void OnCreate() override;

    bool playOnStart = false;
    Ref<AudioSource> audioSource;
};

}
