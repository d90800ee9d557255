/*
 * Holds a torch that ignores being set off and one that falls, goes out after a delay and pays the
 * cat.
 */
#include "game/world/interactives/torches.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// How long a fallen torch smoulders on the ground.
constexpr float kBurnsOnFor = 5;

}

void TorchBurning::OnCreate() {
    _rigidbody = Get<Body>();
}

void TorchFalling::Describe(Type<TorchFalling>& type) {
    type.Field("fire", &TorchFalling::fire)
        .Field("fireOnStart", &TorchFalling::fireOnStart)
        .Method("Execute", &TorchFalling::Execute)
        .Method("Fire", &TorchFalling::Fire);
}

void TorchFalling::OnCreate() {
    Fire(fireOnStart);
    animator = Get<Animator>();
}

void TorchFalling::Execute() {
    if (animator)
        animator->SetTrigger("Fall");
    else
        Report("The torch has no animator to fall by.");
    After(kBurnsOnFor, &TorchFalling::GoOut);
    // The fall and the going out happen on every call. The exchange returns false on the first
    // alone, so a second call stops before the reward.
    if (std::exchange(hasPaid, true)) return;
    FindCat();
    Reward();
}

void TorchFalling::Fire(bool on) {
    if (fire) fire->SetActive(on);
}

}
