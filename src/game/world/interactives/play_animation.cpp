/*
 * Plays a clip on request or at creation, and switches its speed between the remembered default
 * and half of it.
 */
#include "game/world/interactives/play_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

constexpr float kSlowFactor = 0.5f;

}

void PlayAnimation::Describe(Type<PlayAnimation>& type) {
    type.Field("playOnStart", &PlayAnimation::playOnStart)
        .Method("SpeedSlow", &PlayAnimation::SpeedSlow)
        .Method("SpeedDefault", &PlayAnimation::SpeedDefault);
}

void PlayAnimation::OnCreate() {
    _animation = Get<ClipPlayer>();
    if (_animation) framerateDefault = _animation->speed;
    // Comes last, since Execute needs the clip player found above.
    if (playOnStart) Execute();
}

void PlayAnimation::Execute() {
    if (!_animation->IsPlaying()) _animation->Play();
}

void PlayAnimation::SpeedSlow() {
    // Worked out from the default, not the current speed: a default of 1 gives 0.5 however often
    // this is called.
    _animation->speed = framerateDefault * kSlowFactor;
}

void PlayAnimation::SpeedDefault() {
    _animation->speed = framerateDefault;
}

}
