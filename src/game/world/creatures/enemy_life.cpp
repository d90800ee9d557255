/*
 * Keeps an enemy's life, shows it on a slider and spreads the news of its death. Hits arrive
 * through `TakeDamage`, are spaced out by a short lock and, at zero life, lead to `OnDead`, which
 * tells the other killable components on the same object.
 */
#include "game/world/creatures/enemy_life.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/ui/slider.h"

namespace game::inline world {
namespace {

/// A hit costs from the first to the last of these.
constexpr int kLeastHit = 3;
constexpr int kMostHit = 6;
constexpr float kLockTime = 0.3f;
constexpr float kFullLife = 100;

}

void EnemyLife::Describe(Type<EnemyLife>& type) {
    type.Extends<PreyBase>()
        .Field("life", &EnemyLife::life)
        .Field("slider", &EnemyLife::slider)
        .Field("isDead", &EnemyLife::isDead)
        .Field("animator", &EnemyLife::animator)
        .Method("TakeDamage", &EnemyLife::TakeDamage);
}

void EnemyLife::TakeDamage(float value, int) {
    OnDamage(value);
}

void EnemyLife::OnDamage(float) {
    if (isLocked || isDead) return;
    isLocked = true;
    // The cost is drawn from 3 to 6 whatever value was passed, so a life of 100 lasts between 17
    // and 34 counted hits.
    life -= Use<Random>().Int(kLeastHit, kMostHit + 1);
    // The last hit may take life below 0, but the slider stops at empty.
    if (slider) slider->value = std::max(life, 0) / kFullLife;
    if (life <= 0) OnDead(false);
    After(kLockTime, &EnemyLife::Unlock);
}

void EnemyLife::OnDead(bool destroy) {
    // Set before the others are told, so a call back into this method ends here.
    if (std::exchange(isDead, true)) return;
    PreyBase::OnDead(destroy);
    if (slider && slider->Owner().Parent()) slider->Owner().Parent()->SetActive(false);
    for (IKillable* killable : Owner().GetAll<IKillable>()) {
        if (killable != this) killable->OnDead(false);
    }
}

}
