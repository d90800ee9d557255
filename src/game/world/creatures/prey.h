#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline audio {
class AudioSource;
class Sound;
}

namespace game::inline world {

/// What every creature that can be killed has: a sound as it dies, and, if asked, its removal soon after.
class PreyBase : public Component, public IKillable {
public:
    static void Describe(Type<PreyBase>& type);

    void OnDead(bool destroy) override;
    /// Removes the object after `delay` seconds, unless it is deactivated first.
    Routine Destroy_late(float delay);

    Asset<Sound> clipOnDead;

protected:
    void OnStart() override;

    Ref<AudioSource> audioSource;
};

/// A creature that dies when a quest seed sets it off.
class Prey : public PreyBase, public IExecutable {
public:
    static void Describe(Type<Prey>& type);

    void Execute() override { OnDead(true); }
};

}
