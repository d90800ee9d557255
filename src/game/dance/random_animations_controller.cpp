/*
 * Plays an animator's clips one after another, with each clip calling for its successor. `OnStart`
 * puts an event near the end of each dance clip, and that event calls `PlayNext`, which fades to
 * the next clip of a shuffled order. `Play` starts the chain some seconds after the song is set,
 * and `canDance` breaks it when the music ends.
 */
#include "game/dance/random_animations_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "game/dance/camera_controller.h"

namespace game::inline dance {
namespace {

constexpr const char* kClipEndMessage = "AnimationEventCallback";

// In seconds.
constexpr float kDanceAfter = 7;
constexpr float kFade = 0.4f;
constexpr float kIdleOffset = 1.2f;
/// So much is skipped at each end of a dance, unless it is as short as `kShortClip`.
constexpr float kOverlap = 0.2f;
constexpr float kShortClip = 0.3f;

}

void RandomAnimationsController::Describe(Type<RandomAnimationsController>& type) {
    type.Field("cameraController", &RandomAnimationsController::cameraController)
        .Field("idleAnimationName", &RandomAnimationsController::idleAnimationName)
        .Method(kClipEndMessage, &RandomAnimationsController::PlayNext);
}

void RandomAnimationsController::OnStart() {
    animator = Get<Animator>();
    animationClips = animator->Clips();
    // Empty entries go first because the loop below reads each clip's length, and the idle clip
    // must neither carry an event nor be drawn as a dance.
    std::erase_if(animationClips, [&](const Asset<Clip>& clip) { return !clip || clip->name == idleAnimationName; });
    for (const Asset<Clip>& clip : animationClips) {
        // A clip of 2 seconds calls at 1.8, while one of 0.3 or less calls at its very end.
        const float end = clip->length > kShortClip ? clip->length - kOverlap : clip->length;
        animator->AddEvent(clip, {.time = end, .message = kClipEndMessage});
    }
    // Made after the erasing, so that each number in it is a valid index into `animationClips`.
    order = ShuffledCycle(animationClips.size());
}

void RandomAnimationsController::OnMusicSet(const SongEntity&) {
    After(kDanceAfter, &RandomAnimationsController::Play);
}

void RandomAnimationsController::OnMusicEnd() {
    // A game can be lost before the crowd has joined in.
    Cancel(&RandomAnimationsController::Play);
    // Clip events can still arrive during the fade to idle, and this makes `PlayNext` ignore them.
    canDance = false;
    animator->CrossFade("Idle", kFade, kIdleOffset);
}

void RandomAnimationsController::Play() {
    canDance = true;
    PlayNext();
}

void RandomAnimationsController::PlayNext() {
    if (!canDance || order.IsEmpty()) return;
    animator->CrossFade(animationClips[order.Next()]->name, kFade, kOverlap);
    if (cameraController) cameraController->Move();
}

}
