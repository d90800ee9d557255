#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
class ClipPlayer;
}

namespace game::inline world {

class OnFoodTakenAwayMediator;

/// On a diner's food: tells the diner whenever the cat comes for it, so that the diner can look whether it is gone.
class OnFoodTakenAway : public Component {
public:
    static void Describe(Type<OnFoodTakenAway>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;
    void OnPunchApplied(int side);
    void Notify();

private:
    void OnCreate() override;

    Ref<OnFoodTakenAwayMediator> mediator;
    Vec3 initPosition{0};
};

/// On the diner: notices, once, when the cat has taken its food away or pushed it aside.
class OnFoodTakenAwayMediator : public Component {
public:
    static void Describe(Type<OnFoodTakenAwayMediator>& type);

    /// Looks now if the food is gone, or in a moment whether it has been moved from `start`.
    void Check(Ref<Object> food, Vec3 start);
    /// The diner's reaction, which it shows once.
    void NpcChangeAnimation();

    void OnTriggerLeave(Collider& other) override;

private:
    Routine LookAgain(Ref<Object> food, Vec3 start);

    Ref<ClipPlayer> npcAnimationComponent;
    /// Has reacted.
    bool done = false;
};

}
