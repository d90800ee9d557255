#pragma once

#include "game/world/creatures/prey.h"

namespace engine::inline animation {
class Animator;
}

namespace engine::inline ui {
class Slider;
}

namespace game::inline world {

/// The life of an enemy, which the cat's punches wear down, shown on a health bar. When it dies, so do the other
/// killable parts of its object, which is how the boss rat learns of its death.
class EnemyLife : public PreyBase, public IDamageable {
public:
    static void Describe(Type<EnemyLife>& type);

    void TakeDamage(float value, int direction) override;
    virtual void OnDamage(float value);
    void OnDead(bool destroy) override;
    bool IsDead() const { return life <= 0; }

    int life = 100;
    Ref<Slider> slider;
    Ref<Animator> animator;

private:
    void Unlock() { isLocked = false; }

    bool isDead = false;
    /// A hit locks it for a moment, so that one punch counts once.
    bool isLocked = false;
};

}
