#include "game/world/creatures/bird_scary.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// It flaps on the spot this long before it climbs away, and is gone this long after it was scared.
constexpr float kTakeOff = 1.5f;
constexpr float kGone = 7;

}

void BirdScary::Describe(Type<BirdScary>& type) {
    type.Extends<PreyBase>()
        .Field("speedUp", &BirdScary::speedUp)
        .Field("flag", &BirdScary::flag)
        .Method("Execute", &BirdScary::Execute);
}

void BirdScary::Execute() {
    // A second fright does not start a second flight, nor pile up a second removal.
    if (std::exchange(scared, true)) return;
    if (Animator* animator = Get<Animator>()) animator->SetBool("isFlying", true);
    if (audioSource) audioSource->Play();
    Run(Rise());
    Run(Destroy_late(kGone));
}

Routine BirdScary::Rise() {
    co_await Seconds(kTakeOff);
    flag = true;
}

void BirdScary::OnFrame() {
    if (flag) Owner().SetPosition(Owner().Position() + kUp * speedUp);
}

}
