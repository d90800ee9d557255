#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class Animator;
}
namespace engine::inline audio {
class AudioSource;
}
namespace engine::inline navigation {
class Wander;
}

namespace game::inline world {

class NavMeshController;

/// A horse that has strayed. It wanders about where it is until it is set off; then, a few seconds later, it stops
/// wandering and walks home to `navMeshFinalDestination`, and whinnies once it is there.
class Horse : public Component, public IExecutable, public INavigationable {
public:
    static void Describe(Type<Horse>& type);

    void Execute() override;
    /// Told false by its navigation when it has arrived.
    void OnNavMeshAgentEnabled(bool flag) override;

private:
    void OnCreate() override;
    Routine GoHome();

    Asset<Sound> whinnyClip;
    /// Where home is.
    Ref<Object> navMeshFinalDestination;
    Ref<NavMeshController> navMeshController;
    Ref<AudioSource> audioSource;
    Ref<Wander> wander;
    Ref<Animator> animator;
};

}
