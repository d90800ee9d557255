#pragma once

#include "engine/scene/component.h"
#include "game/world/breakables/rewarding_prop.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class Animator;
}
namespace engine::inline physics {
class Body;
}

namespace game::inline world {

/// A torch that burns for good: setting it off does nothing.
class TorchBurning : public Component, public IExecutable {
public:
    static void Describe(Type<TorchBurning>&) {}
    void Execute() override {}

private:
    void OnCreate() override;

    Ref<Body> _rigidbody;
};

/// A torch in a bracket that the cat knocks down: it falls, as its animator's "Fall" shows, and goes out soon after.
/// Knocking it down is mischief like any other, and pays once.
class TorchFalling : public RewardingProp, public IExecutable {
public:
    static void Describe(Type<TorchFalling>& type);

    void Execute() override;
    /// Shows or hides the flame.
    void Fire(bool on);

private:
    void OnCreate() override;
    void GoOut() { Fire(false); }

    Ref<Object> fire;
    bool fireOnStart = true;
    Ref<Animator> animator;
    bool hasPaid = false;
};

}
