#include "game/cat/avatar/footfalls.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/type.h"

namespace game::inline cat {
namespace {

/// The values of the animator's "Vertical" at which paws begin to be heard, and are at their loudest.
constexpr float kCreeping = 1;
constexpr float kRunning = 3;

}

void Footfalls::Describe(Type<Footfalls>& type) {
    type.Field("takes", &Footfalls::takes).Method("Footfall", &Footfalls::Footfall);
}

void Footfalls::Footfall() {
    const float volume = InverseLerp(kCreeping, kRunning, Ref(Get<Animator>())->GetFloat("Vertical"));
    if (volume > 0) Use<Audio>().PlayAt(Use<Audio>().Draw(takes), Owner().Position(), volume);
}

}
