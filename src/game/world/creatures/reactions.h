#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline navigation {
class Mind;
}

namespace game::inline world {

/// A member of a crowd that, idle, cheers or ducks when the cat comes by.
class SwichStateAi : public Component {
public:
    static void Describe(Type<SwichStateAi>& type);

    void OnTriggerEnter(Collider& other) override;
    /// The same without looking at who came.
    void a1();

    Ref<Mind> fsm;
};

/// Takes its object out of a single-player game.
class NotRat : public Component {
public:
    static void Describe(Type<NotRat>&) {}

private:
    void OnStart() override;
};

/// Passes the blows of a model's animation on to the object that attacks with it.
class PassAnimationEvent : public Component {
public:
    static void Describe(Type<PassAnimationEvent>& type);

    void OnPreAttack(int direction);
    void OnAttack(int direction);

    Ref<Object> reciever;

private:
    void OnStart() override;

    IAttackable* attackable = nullptr;
};

}
