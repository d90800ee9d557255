#pragma once

#include <string>

#include "engine/core/signal.h"
#include "game/world/creatures/prey.h"

namespace engine::inline animation {
class Animator;
}

namespace engine::inline navigation {
class NavMeshAgent;
class Mind;
class Wander;
}

namespace game::inline world {

/// A house mouse. It keeps to its hole until the cat comes by, then potters about near it, and bolts whenever the cat
/// comes close. Chased too often it cowers, and a pounce catches it: the seed that counts the catch calls `OnDead`.
/// Its mind is a `Mind` with the states named below; the timed ones pass on by themselves.
class Mouse : public Prey {
public:
    static void Describe(Type<Mouse>& type);

    void OnDead(bool destroy) override;

    /// The cat this near its hole brings it out, and this near the mouse sends it running.
    float wakeDistance = 2.5f;
    float fleeDistance = 0.75f;
    /// In metres a second.
    float walkSpeed = 0.15f;
    float runSpeed = 0.9f;
    /// How far it runs from the cat at a time, and how many times in a row it runs before it gives up and cowers.
    float fleeLength = 1.3f;
    int tiresAfter = 2;
    /// Left alone this long, it has its breath back.
    float calmAfter = 45;
    /// What shows it, which is hidden while it is in its hole.
    Ref<Object> model;
    /// Played where it was caught.
    Asset<Template> caughtEffect;

private:
    void OnStart() override;
    void OnFrame() override;

    void Enter(const std::string& state);
    /// Runs to the place near it that is furthest from the cat.
    void Flee();
    bool IsCatWithin(Vec3 point, float distance) const;
    bool HasArrived() const;
    void Squeak();

    Ref<NavMeshAgent> agent;
    Ref<Mind> mind;
    Ref<Wander> wander;
    Ref<Animator> animator;
    Connection listening;
    Vec3 home{0};
    int flights = 0;
    double fledAt = -1;
};

}
