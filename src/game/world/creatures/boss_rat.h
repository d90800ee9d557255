#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class Animator;
}
namespace engine::inline audio {
class AudioSource;
class Sound;
}
namespace game::inline cat {
class CatMovement;
}

namespace game::inline world {

class EnemyLife;

/// The big rat that guards a level's last hall. Once the cat walks into its volume it keeps level with the cat inside
/// a rectangle of its own plane, lunges whenever its attack clip strikes, and knocks the cat back if it is near. The
/// cat's punches wear down its `EnemyLife`, whose death ends it.
class BossRat : public Component, public IAttackable, public IKillable {
public:
    enum class BossState { Idle, Attack, Dead };

    static void Describe(Type<BossRat>& type);

    void OnPunchApplied(int side);
    void OnPreAttack(int) override {}
    void OnAttack(int direction) override;
    void OnDead(bool destroy) override;
    void SetState(BossState next);
    /// Eases the lunge forward; kept for the clips that may drive it.
    void Attacking();
    BossState State() const { return state; }

    Ref<Animator> animator;
    /// Where it moves, in world X and Y.
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::vector<Asset<Sound>> takingHitClips;
    std::string playersTag = "Player";

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override { Wake(other); }
    void OnTriggerStay(Collider& other) override { Wake(other); }
    void OnTriggerLeave(Collider& other) override;

    void Wake(const Collider& other);
    void FollowCat(Object& cat);
    /// The life bar shows only while it fights.
    void ShowLife(bool shown);
    void EndLunge();
    void GoHome();
    float DefaultZ() const { return positionDefault.z; }

    BossState state = BossState::Idle;
    Ref<EnemyLife> enemyLife;
    Ref<Object> player;
    Ref<CatMovement> catMovement;
    Ref<AudioSource> audioSource;
    bool isAttacking = false;
    Vec3 positionDefault{0};
    float zAttack = 0;
    bool isDead = false;
    bool toldNoCat = false;
};

constexpr auto EnumNames(BossRat::BossState) {
    return std::array{"Idle", "Attack", "Dead"};
}

}
