#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"
#include "game/foundation/duration_timer.h"

namespace engine::inline animation {
struct Clip;
}
namespace engine::inline physics {
class Body;
}
namespace engine::inline ui {
class Slider;
}

namespace game::inline cat {

class CatMovement;
class kockaskript;
class Stamina;

/// The attack button: on the move a hop that hits all that is in the way, and at a standstill a pounce that is charged.
class Punch : public Component {
public:
    static void Describe(Type<Punch>& type);

    void OnPunchEnter();
    void OnPunchExit();
    /// Which paw the next hit is said to come from.
    void OnPunch(int side) { punchSide = side; }

private:
    struct Blow {
        float forwardForce = 0;
        float verticalForce = 0;
        /// Its square is the torque.
        float spin = 0;
    };

    void OnStart() override;
    void OnFrame() override;
    void ReadButton();
    void SetCharge(float value);

    void HopPunch();
    void CloseHitWindow();
    void CheckCollisions();
    void Pounce();
    void QuickPunch();
    void HitPounced();
    void Hit(Body& body);

    bool IsPreyAround() const;
    bool StopsOnPunch() const { return stopOnPunch && !IsPreyAround(); }
    /// The bodies in an upright capsule ahead of the cat.
    std::vector<Ref<Body>> BodiesAhead(float ahead, float up, float radius) const;
    void PlayStanding(const Asset<Clip>& clip);

    std::vector<Asset<Clip>> animationClips;
    Asset<Clip> punchOnRunClip;
    Asset<Clip> punchDouble;
    /// Holds the charge.
    Ref<Slider> forceSlider;
    /// A hop punch brings the cat to a short stop, unless prey is near.
    bool stopOnPunch = false;
    /// Charge a second.
    float boostSpeed = 1.2f;
    std::string clipNameToOverride = "A_punch_R";

    Ref<Animator> animator;
    Ref<CatMovement> catMovement;
    Ref<kockaskript> script;
    Ref<Stamina> stamina;

    Blow blow;
    DurationTimer punchTimer;
    Ref<Body> rigidbodyToPunch;
    bool isCheckingCollisions = false;
    /// The last pounce was a strong one.
    bool isBoosted = false;
    /// The present press began at a standstill.
    bool canBoost = false;
    int punchSide = 0;
};

/// Marks a body that a hop punch has just hit, so that it is hit only once.
class Punched : public Component {
public:
    bool Is() const { return timer.InProgress(); }
    void Mark() { timer.Run(0.3f); }

private:
    DurationTimer timer;
};

/// On the animator's punch states: tells the punch while they play.
class PunchBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo&) override;
    void OnStateExit(Animator& animator, const StateInfo&) override;
};

}
