/*
 * Lets a cat that is left alone play idle animations or wander about. ScheduleIdle counts quiet
 * checks until DecideIdle picks one of the two, and entering an animator state picks the next. A
 * wander makes up stick input for two seconds while the camera waits at tempAnchor, which then
 * eases back to the cat. AIStopIdle ends either kind.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/instantiate.h"
#include "game/cat/camera/camera_anchor.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/cat/velocity.h"
#include "game/foundation/utilities.h"

namespace game::inline cat {
namespace {

using Utilities::RandomInt;

constexpr float kWanderTime = 2;
/// How fast the wander's input swings, in radians a second.
constexpr float kAiMoveSpeed = 2;
/// The camera is back with the cat when it is this near.
constexpr float kCaughtUp = 0.01f;

}

bool CatMovement::CanIdle() const {
    // A slider above zero means that a jump is being charged.
    return characterController->IsGrounded() && !isInAir && !sticks.isInput && !IsInPunch && !IsPunchPressed &&
           !script->IsJumping() && script->GetSkokSliderValue() == 0;
}

void CatMovement::ScheduleIdle() {
    if (idle.isAIIdle) return;
    if (!CanIdle() || gait.moveForward != Vec3(0)) {
        // Any disturbance starts the wait over: from -1, a delay of 20 is exceeded at the 22nd
        // quiet check.
        idle.idleAnimationDelayCounter = -1;
    } else if (++idle.idleAnimationDelayCounter > idle.idleAnimationDelay) {
        DecideIdle();
        idle.idleAnimationDelay = RandomInt(4, 6) * 10;
        idle.idleAnimationDelayCounter = 0;
    }
}

void CatMovement::OnAnimatorStateEnter(std::string_view) {
    if (isInitialized && idle.isAIIdle && !idle.isAIMove && CanIdle()) DecideIdle();
}

void CatMovement::DecideIdle() {
    idle.isAIIdle = true;
    // Wandering is considered only while the animator is heading into Grounded, so the cat does
    // not set off in the middle of another pose.
    if (!isPause && animator->NextState().tag == "Grounded" && RandomInt(1, 7) < 4) return StartWander();
    const int uniInt = RandomInt(1, 5);
    animator->SetInteger("uniInt", uniInt);
    idle.lastTrigger = Use<Random>().Pick(idleAnimationTriggers);
    animator->SetTrigger(idle.lastTrigger);
    const std::array<Value, 2> told{idle.lastTrigger, uniInt};
    Owner().Send("NotifyIdleAnimationStart", told);
}

void CatMovement::StartWander() {
    idle.timer = 0;
    idle.autoMoveDirection = -idle.autoMoveDirection;
    idle.valueLimit.y = static_cast<float>(RandomInt(9, 11)) * 0.1f;
    idle.valueLimit.x = static_cast<float>(RandomInt(-10, 10)) * 0.1f;

    if (!idle.tempAnchor) idle.tempAnchor = CreateObject("tempAnchor");
    // If the camera has not yet caught up from the last wander, the anchor stays where it is, so
    // the view does not jump.
    if (cameraAnchor->Target() != idle.tempAnchor) {
        idle.tempAnchor->SetPosition(avatar->Position());
        cameraAnchor->Set(*idle.tempAnchor);
    }
    idle.cameraToPlayer = false;
    idle.isAIMove = true;
    After(kWanderTime, &CatMovement::AIStopMove);
}

Vec2 CatMovement::WanderInput() {
    if (isInAir) return Vec2(0);
    idle.timer += Time().delta;
    const float phase = idle.timer * kAiMoveSpeed;
    // In two seconds the phase goes from 0 to 4. The sine starts at nothing, peaks and turns
    // negative after about 1.6 seconds, which reverses the input; the cosine starts in full and
    // fades to about 0.3.
    return idle.valueLimit * (idle.autoMoveDirection < 1 ? std::sin(phase) : std::cos(phase / kPi));
}

void CatMovement::AIStopMove() {
    idle.isAIMove = false;
    idle.cameraToPlayer = cameraAnchor->Target() != avatar;
    // A wander that ends in the water or in the air ends the idling too.
    idle.isAIIdle = CanIdle() && !water.isInWater;
    if (idle.isAIIdle) animator->CrossFade("Grounded", kCrossFadeToDefaultStateDuration);
}

void CatMovement::AIStopIdle(bool immediately) {
    // Cleared before the blend below, so that entering Grounded does not make OnAnimatorStateEnter
    // choose another idle.
    if (!std::exchange(idle.isAIIdle, false)) return;
    // Otherwise the timer of this wander could cut the next one short.
    Cancel(&CatMovement::AIStopMove);
    idle.cameraToPlayer = cameraAnchor->Target() != avatar;
    if (std::exchange(idle.isAIMove, false)) return;
    // A trigger not yet used up would start its animation after the cat has moved on.
    if (!idle.lastTrigger.empty()) animator->ResetTrigger(idle.lastTrigger);
    animator->CrossFade("Grounded", immediately ? 0 : kCrossFadeToDefaultStateDuration);
    Owner().Send("NotifyIdleAnimationEnd");
}

bool CatMovement::IsOutOfSight() const {
    const float radius = characterController->radius;
    const Vec3 way = avatar->Position() - idle.tempAnchor->Position();
    // Raised by a full radius but cast with 0.9 of it, the sphere starts just clear of the ground.
    const Vec3 from = idle.tempAnchor->Position() + kUp * radius;
    return Use<Physics>().SphereCast(from, radius * 0.9f, way, glm::length(way), {.ignore = avatar}).has_value();
}

void CatMovement::CatchUpCamera() {
    const Vec3 from = idle.tempAnchor->Position();
    // Grows with the gap and the cat's speed: half a metre behind a resting cat gives 6, behind
    // one at speed 1 it gives 41. The final 1 keeps the rate from dying away as the gap closes.
    const float rate = glm::distance(from, avatar->Position()) * 10 * (velocity->Get() * 7 + 1) + 1;
    // Closing the gap by a share of it never ends behind a moving cat, so the anchor also keeps the cat's pace.
    const Vec3 eased = Lerp(from, avatar->Position(), rate * Time().delta);
    idle.tempAnchor->SetPosition(MoveTowards(eased, avatar->Position(), velocity->Get() * Time().delta));
    if (glm::distance(idle.tempAnchor->Position(), avatar->Position()) < kCaughtUp) PinCameraToCat();
}

void CatMovement::PinCameraToCat() {
    cameraAnchor->Set(*avatar);
    idle.cameraToPlayer = false;
}

}
