#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline navigation {
class Mind;
class NavMeshAgent;
}

namespace game::inline world {

/// "Current position": a creature kept to its place by its mind. Resting ("Idle") it stands at home, which is its
/// parent's origin, with its agent off; otherwise the agent is on. One that has been out seeking ("Seek") for a long
/// while, or that a `CurrentPTrigger` catches at the edge of its ground, is put back home.
class CurrentPosition : public Component {
public:
    static void Describe(Type<CurrentPosition>& type);

    /// Home at once, if it is seeking.
    void CurrentPos();

private:
    void OnCreate() override;
    void UpdateInvoke();
    /// The long check on a seeking creature; only one is ever waiting.
    void UpdateInvoke2() { CurrentPos(); }
    void GoHome();

    Ref<Mind> fsm;
    Ref<NavMeshAgent> pohyb;
};

/// Sends a creature home when something tagged "male" comes into this trigger, so that it strays no further.
class CurrentPTrigger : public Component {
public:
    static void Describe(Type<CurrentPTrigger>& type);

    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Object> Currpos;
    bool toldNoCreature = false;
};

}
