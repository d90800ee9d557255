#pragma once

#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class Animator;
}

namespace game::inline world {

/// A rod propped over the water. Set off, it swings up ("UpDown") and lands a fish on the bank a moment later; each
/// time brings one more.
class FishingRod : public Component, public IExecutable {
public:
    static void Describe(Type<FishingRod>& type);

    void Execute() override;
    /// Lands one fish where it is caught.
    void SpawnFish();

private:
    void OnCreate() override;

    Asset<Template> fishPath;
    Ref<Object> fishSpawnPoint;
    Ref<Animator> animator;
    /// Told once, not at every cast.
    bool toldNoFish = false;
};

}
