/*
 * Sends a wandering horse home. Execute stops the wandering and starts GoHome, which waits and
 * then hands the destination, speed and acceleration to the navigation controller. Its navigation
 * later calls OnNavMeshAgentEnabled with false, which ends the walk.
 */
#include "game/world/interactives/horse.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/wander.h"
#include "engine/scene/type.h"
#include "game/world/creatures/nav_mesh_controller.h"

namespace game::inline world {
namespace {

/// It looks round at whatever set it off before it makes up its mind.
constexpr float kSetsOffAfter = 4;
/// A steady walk home, in metres a second, and how soon it gets into it.
constexpr float kHomeSpeed = 1;
constexpr float kHomeAcceleration = 1;

}

void Horse::Describe(Type<Horse>& type) {
    type.Field("whinnyClip", &Horse::whinnyClip)
        .Field("navMeshFinalDestination", &Horse::navMeshFinalDestination)
        .Method("Execute", &Horse::Execute)
        .Method("OnNavMeshAgentEnabled", &Horse::OnNavMeshAgentEnabled);
}

void Horse::OnCreate() {
    navMeshController = Get<NavMeshController>();
    audioSource = Get<AudioSource>();
    wander = Get<Wander>();
    animator = Get<Animator>();
    // The animator may sit on a child instead of on the horse itself.
    if (!animator) animator = Owner().GetInChildren<Animator>();
}

void Horse::Execute() {
    // Wandering ends at once, not after the wait, so the horse is not sent elsewhere during those
    // 4 seconds.
    if (wander) wander->SetEnabled(false);
    Run(GoHome());
}

Routine Horse::GoHome() {
    co_await Seconds(kSetsOffAfter);
    if (!navMeshController || !navMeshFinalDestination) {
        Report("It has no way home: it needs a NavMeshController and a navMeshFinalDestination.");
        co_return;
    }
    navMeshController->SetFinalDestination(navMeshFinalDestination->Position(), 0);
    navMeshController->SetSpeed(kHomeSpeed);
    navMeshController->SetAcceleration(kHomeAcceleration);
}

void Horse::OnNavMeshAgentEnabled(bool flag) {
    // Being switched on needs no answer; only the switch off brings the whinny and ends the
    // walking animation.
    if (flag) return;
    if (audioSource) audioSource->PlayOneShot(whinnyClip);
    if (animator) animator->SetBool("isWalking", false);
}

}
