#pragma once

#include "game/world/creatures/prey.h"

namespace engine::inline animation {
class ClipPlayer;
}

namespace engine::inline navigation {
class SplineFollower;
}

namespace engine::inline ui {
class Slider;
}

namespace game::inline world {

class animationON_Off;

/// A spider that crawls along a spline and dies after a few of the cat's pounces. (`pavouk` is a spider.)
class PavoukLife : public PreyBase {
public:
    static void Describe(Type<PavoukLife>& type);

    void Damage();
    void OnTriggerEnter(Collider& other) override;

    int LifeEnergy = 100;
    Ref<ClipPlayer> anim;
    /// Its zone, which keeps it still until the cat comes, and which it stops for good when it dies.
    Ref<animationON_Off> trigger;
    Ref<Slider> slider;
    /// What carries it.
    Ref<SplineFollower> FS;

private:
    void OnStart() override;
    void Die();

    bool deadBool = false;
    /// The cat that first hurt it.
    Ref<Object> player;
};

}
