/*
 * Runs a one-time growth as a routine: Execute hides the bottle and starts Grow, which swells the
 * cat, waits and shrinks it again. Each step goes through Resize, which keeps the cat's scale and
 * the cameras' zoom in proportion through the shared size field.
 */
#include "game/world/props/giant_growth.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/camera/motors.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"

namespace game::inline world {
namespace {

/// Eases in and out, so that the cat neither pops up nor stops growing with a jolt.
float Smooth(float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    // A quarter of the way gives 0.0625 * 2.5, about 0.16, and halfway gives 0.5.
    return share * share * (3 - 2 * share);
}

}

void GiantGrowth::Describe(Type<GiantGrowth>& type) {
    type.Field("bottle", &GiantGrowth::bottle)
        .Field("drinkSound", &GiantGrowth::drinkSound)
        .Field("growSound", &GiantGrowth::growSound)
        .Field("shrinkSound", &GiantGrowth::shrinkSound)
        .Field("giantSize", &GiantGrowth::giantSize)
        .Field("lasts", &GiantGrowth::lasts)
        .Field("swell", &GiantGrowth::swell)
        .Method("Execute", &GiantGrowth::Execute);
}

void GiantGrowth::OnCreate() {
    audioSource = Get<AudioSource>();
}

void GiantGrowth::Execute() {
    // The flag is set as it is read, so a second call never starts a second Grow over the same
    // size.
    if (std::exchange(drunk, true)) return;
    const GameController* controller = GameController::Instance();
    kockaskript* cat = controller && controller->player ? controller->player.Get() : FindComponent<kockaskript>();
    if (!cat) return;
    if (bottle) bottle->SetActive(false);
    if (audioSource && drinkSound) audioSource->PlayOneShot(drinkSound);
    Run(Grow(Ref<Object>(&cat->Owner())));
}

Routine GiantGrowth::Grow(Ref<Object> cat) {
    co_await Seconds(0.4f);
    if (audioSource && growSound) audioSource->PlayOneShot(growSound);
    // The reference is tested again each frame, as the cat may go while the routine waits. A swell
    // of zero skips the loop and its division.
    for (float time = 0; time < swell && cat; time += Time().delta) {
        Resize(*cat, 1 + (giantSize - 1) * Smooth(time / swell));
        co_await NextFrame();
    }
    // The loop stops short of a full share, so the exact size is set here.
    if (cat) Resize(*cat, giantSize);
    co_await Seconds(lasts);
    if (audioSource && shrinkSound) audioSource->PlayOneShot(shrinkSound);
    for (float time = 0; time < swell && cat; time += Time().delta) {
        Resize(*cat, giantSize - (giantSize - 1) * Smooth(time / swell));
        co_await NextFrame();
    }
    if (cat) Resize(*cat, 1);
}

void GiantGrowth::Resize(Object& cat, float newSize) {
    // Scaling by the ratio to the last size keeps the cat's own scale: 1 to 1.5 multiplies by 1.5,
    // then 1.5 to 1.8 by 1.2.
    cat.SetLocalScale(cat.LocalScale() * (newSize / size));
    for (YawPitchMotor* motor : FindComponents<YawPitchMotor>(Include::Inactive)) motor->zoom *= newSize / size;
    size = newSize;
}

}
