#pragma once

#include "game/world/creatures/prey.h"

namespace engine::inline animation {
class Animator;
}

namespace game::inline world {

/// A bird on the ground that a cat coming close frightens away: it takes off, rises a moment later, and is gone.
class BirdScary : public PreyBase, public IExecutable {
public:
    static void Describe(Type<BirdScary>& type);

    void Execute() override;

private:
    void OnFrame() override;
    Routine Rise();

    /// Metres a frame, once it is up.
    float speedUp = 0.05f;
    /// Rising.
    bool flag = false;
    bool scared = false;
};

}
