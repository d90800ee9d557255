/*
 * Runs the boss as a small state machine driven by its trigger volume, its attack strikes and the
 * cat's punches. Entering or staying in the volume wakes it, physics steps then move it after the
 * cat, and leaving the volume calms it and sends it home after a delay. Punches pass to
 * `EnemyLife`, which calls `OnDead` back on this component when life runs out. Once `isDead` is
 * set, no later event can wake, move or hurt it.
 */
#include "game/world/creatures/boss_rat.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "engine/ui/slider.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/game_controller.h"
#include "game/world/creatures/enemy_life.h"

namespace game::inline world {
namespace {

/// How far a lunge carries it towards -Z.
constexpr float kLunge = 0.5f;
/// A strike hurts the cat within this.
constexpr float kStrikeReach = 1.5f;
/// A punch hurts it only from within this.
constexpr float kPunchReach = 1.2f;
constexpr float kLungeTime = 0.5f;
constexpr float kHomeDelay = 1;
/// Metres a second.
constexpr float kShadowSpeed = 3;

}

void BossRat::Describe(Type<BossRat>& type) {
    type.Field("animator", &BossRat::animator)
        .Field("xMin", &BossRat::xMin)
        .Field("xMax", &BossRat::xMax)
        .Field("yMin", &BossRat::yMin)
        .Field("yMax", &BossRat::yMax)
        .Field("takingHitClips", &BossRat::takingHitClips)
        .Field("state", &BossRat::state)
        .Field("playersTag", &BossRat::playersTag)
        .Field("isAttacking", &BossRat::isAttacking)
        .Field("isDead", &BossRat::isDead)
        .Method("OnPunchApplied", &BossRat::OnPunchApplied)
        .Method("OnPreAttack", &BossRat::OnPreAttack)
        .Method("OnAttack", &BossRat::OnAttack)
        .Method("OnDead", &BossRat::OnDead);
}

void BossRat::OnStart() {
    enemyLife = Get<EnemyLife>();
    audioSource = Get<AudioSource>();
    positionDefault = Owner().Position();
    zAttack = DefaultZ();
    // This is only a first choice of cat; `Wake` replaces it with the one that really comes in.
    if (const Ref<GameController> game = GameController::Instance(); game && game->player) {
        FollowCat(game->player->Owner());
    }
    if (!enemyLife) Report("The boss has no EnemyLife, so punches cannot hurt it.");
    if (!animator) Report("The boss has no animator to show what it does.");
    // `SetState` does nothing when the state is unchanged, so the bar has to be hidden directly
    // here.
    ShowLife(false);
}

void BossRat::ShowLife(bool shown) {
    if (!enemyLife || !enemyLife->slider) return;
    // The slider's parent is switched, so that whatever surrounds the slider hides with it.
    if (Object* bar = enemyLife->slider->Owner().Parent()) bar->SetActive(shown);
}

void BossRat::FollowCat(Object& cat) {
    player = &cat;
    catMovement = cat.Get<CatMovement>();
}

void BossRat::Wake(const Collider& other) {
    if (isDead || !other.Owner().HasTag(playersTag)) return;
    // The cat that comes in is the one to fight: as the level starts, the controller may still name another body, and
    // something else of the player's may have woken it first.
    if (other.Owner().Get<CatMovement>()) FollowCat(other.Owner());
    // `OnTriggerStay` keeps calling this during the fight, so the attack must not be started
    // afresh each time.
    if (state == BossState::Attack) return;
    // A cat that returns within the delay of 1 second would otherwise see the boss jump home in
    // the middle of the fight.
    Cancel(&BossRat::GoHome);
    SetState(BossState::Attack);
}

void BossRat::OnTriggerLeave(Collider& other) {
    if (state == BossState::Idle || isDead || !other.Owner().HasTag(playersTag)) return;
    SetState(BossState::Idle);
    // Until this fires the boss stands where the cat left it, as physics steps move it only while
    // it attacks.
    After(kHomeDelay, &BossRat::GoHome);
}

void BossRat::SetState(BossState next) {
    // Death is final, and repeating a state neither sets its trigger again nor touches the bar.
    if (isDead || state == next) return;
    state = next;
    ShowLife(state == BossState::Attack);
    if (!animator) return;
    switch (state) {
        case BossState::Idle: animator->SetTrigger("Idle"); break;
        case BossState::Attack: animator->SetTrigger("Attack"); break;
        case BossState::Dead: animator->SetTrigger("Dead"); break;
    }
}

void BossRat::GoHome() {
    if (isDead) return;
    Owner().SetPosition(positionDefault);
    zAttack = DefaultZ();
}

void BossRat::OnPhysicsStep() {
    if (isDead || state != BossState::Attack) return;
    if (!player) {
        // Said once, not at every physics step.
        if (!std::exchange(toldNoCat, true)) Report("The boss has no cat to go after.");
        return;
    }
    const Vec3 here = Owner().Position(), cat = player->Position();
    // The cat's position is clamped to the rectangle, so with `xMax` at 4 a cat at 6 is followed
    // only to 4. Outside a lunge the depth is left as it is, which is why `EndLunge` has to
    // restore it.
    const Vec3 target{std::clamp(cat.x, xMin, xMax), std::clamp(cat.y, yMin, yMax),
                      isAttacking ? DefaultZ() - kLunge : here.z};
    // One speed limit covers all three axes: a step of 0.02 s moves it at most 0.06 m, sideways
    // and lunge together.
    Owner().SetPosition(MoveTowards(here, target, Time().delta * kShadowSpeed));
}

void BossRat::OnAttack(int) {
    if (isDead) return;
    isAttacking = true;
    // The reach is measured from where the boss stands as the strike lands; the lunge itself is
    // made by the physics steps that follow.
    if (catMovement && glm::distance(Owner().Position(), catMovement->Owner().Position()) < kStrikeReach) {
        catMovement->TakeDamage();
    }
    // A second strike within half a second gets its full time; the first one's timer would
    // otherwise cut it short.
    Cancel(&BossRat::EndLunge);
    After(kLungeTime, &BossRat::EndLunge);
}

void BossRat::EndLunge() {
    isAttacking = false;
    zAttack = DefaultZ();
    const Vec3 here = Owner().Position();
    // Only the depth snaps back; the boss keeps the place it has reached in X and Y.
    Owner().SetPosition({here.x, here.y, DefaultZ()});
}

void BossRat::Attacking() {
    zAttack = Lerp(zAttack, DefaultZ() - kLunge, Clamp01(Time().delta * 10));
}

void BossRat::OnPunchApplied(int side) {
    // At exactly 1.2 m the punch already misses.
    if (isDead || !player || glm::distance(Owner().Position(), player->Position()) >= kPunchReach) return;
    // The side becomes part of the trigger's name, so side 1 sets "Damage1".
    if (animator) animator->SetTrigger("Damage" + std::to_string(side));
    // The 1 does not set the cost, since `EnemyLife` draws its own. A fatal hit runs `OnDead` on
    // this component before the call returns.
    if (enemyLife) enemyLife->TakeDamage(1, side);
    if (!takingHitClips.empty() && audioSource) audioSource->PlayOneShot(Use<Random>().Pick(takingHitClips));
}

void BossRat::OnDead(bool) {
    if (state == BossState::Dead || isDead) return;
    // This must come before `isDead` is set, because `SetState` ignores a dead boss and would
    // neither hide the bar nor trigger "Dead".
    SetState(BossState::Dead);
    isDead = true;
}

}
