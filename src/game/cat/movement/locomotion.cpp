/*
 * Turns stick input into the cat's direction, speed and animator values, and eases the camera
 * pitch back while it runs. HandleInput fills `sticks`; Move turns them into a direction relative
 * to the camera, has UpdateSpeed settle the speed, then moves the controller. UpdateAnimator
 * derives its blend values from the same `gait`, and the value it stores when the stick is let go
 * decides how long Move lets the cat skid. ToIdle cuts the speed for a moment through
 * `gait.stopToIdle`.
 */
#include "engine/animation/animator.h"
#include "engine/camera/camera_input.h"
#include "engine/camera/motors.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/cat/stamina.h"

namespace game::inline cat {
namespace {

constexpr float kInputFactor = 1.35f;
constexpr float kDeadzone = 0.5f;
/// Movement input held above this earns a bonus, which grows to its cap over 5.4 seconds.
constexpr float kStrongInput = 1.6f;
constexpr float kBonusPerSecond = 0.1f / 1.8f;
constexpr float kGreatestBonus = 0.3f;

/// Degrees a second for each radian still to turn.
constexpr float kStationaryTurnSpeed = 180;
constexpr float kMovingTurnSpeed = 360;
constexpr float kAnimatorDamping = 0.05f;

constexpr float kPitchAutoAlignSpeed = 2;
constexpr float kPitchTolerance = 0.2f;

// Rescales what lies beyond the dead zone, with no upper limit: a full stick arrives as 1.35 and
// leaves as (1.35 - 0.5) / 0.5 = 1.7, which is how it can pass kStrongInput.
Vec2 PastDeadzone(Vec2 stick) {
    return Normalized(stick) * (std::max(glm::length(stick) - kDeadzone, 0.0f) / (1 - kDeadzone));
}

/// Closes `rate` times the gap in a second.
template <class T>
void Approach(T& value, T target, float rate) {
    value = Lerp(value, target, rate * Time().delta);
}

}

float CatMovement::GetMovementSpeed() const {
    return animator ? animator->GetFloat("Vertical") : 0;
}

// Both delays count from the call, so resetDelay has to be the longer one, or the flag stays set.
void CatMovement::ToIdle(float startDelay, float resetDelay) {
    After(startDelay, [this] { gait.stopToIdle = true; });
    After(resetDelay, [this] { gait.stopToIdle = false; });
}

void CatMovement::HandleInput() {
    if (gait.stopToIdle) {
        sticks.leftInputMultiplier = sticks.rightInputMultiplier = 0;
    } else {
        // This still reads the stick of the previous frame. A weak stick or a pause restarts the
        // clock, which puts the bonus back to 0.
        if (glm::length(sticks.left) <= kStrongInput || isPause) sticks.lastLeftInputTime = Time().now;
        const auto held = static_cast<float>(std::fmod(Time().now - sticks.lastLeftInputTime, 60));
        sticks.leftInputMultiplier = std::min(held * kBonusPerSecond, kGreatestBonus);
        if (glm::length(sticks.right) > kDeadzone) sticks.rightInputMultiplier = sticks.leftInputMultiplier;
    }

    if (idle.isAIMove) {
        sticks.left = sticks.right = WanderInput();
        return;
    }
    const float factor = gait.stopToIdle ? 1 : kInputFactor;
    const Vec2 movement(inputSource->MovementX(), inputSource->MovementY());
    const Vec2 view(inputSource->ViewX(), inputSource->ViewY());
    sticks.left = PastDeadzone(movement * factor + Vec2(0, sticks.leftInputMultiplier));
    // A bonus left over on an untouched view does nothing: 0.3 on both axes is 0.42 long, inside
    // the dead zone.
    sticks.right = PastDeadzone(view * factor + sticks.rightInputMultiplier);
}

void CatMovement::Move() {
    const Vec2 stick = isPause ? Vec2(0) : sticks.left;
    // Flattened, so that a camera looking down does not weaken the forward part of the direction.
    const Vec3 cameraForward = Normalized(cameraRig->Forward() * Vec3(1, 0, 1));
    gait.moveForward = cameraForward * stick.y + cameraRig->Right() * stick.x;
    if (glm::length(gait.moveForward) > 1) gait.moveForward = Normalized(gait.moveForward);
    const bool steered = gait.moveForward != Vec3(0);
    // In the cat's own frame z points ahead: with a full stick, 1 is straight on, 0 sideways and
    // -1 behind. UpdateSpeed reads the results, so they are set before it runs.
    const Vec3 local = glm::inverse(Owner().Rotation()) * gait.moveForward;
    gait.turnAmount = steered ? std::atan2(local.x, local.z) : 0;
    gait.forwardAmount = local.z;
    UpdateSpeed();

    if (water.isSkating) {
        // A board rolls the way it points: the stick only turns it, and it coasts on when let go.
        gait.movement = Normalized(avatar->Forward() * Vec3(1, 0, 1)) * (Time().delta * gait.moveSpeedIncrement);
    } else if (steered) {
        gait.movement = gait.moveForward * (Time().delta * gait.moveSpeedIncrement);
    } else if (gait.verticalSpeedOnInputEnd < 0) {
        // Let go while the blend value was negative, the cat stops dead instead of skidding.
        gait.movement = Vec3(0);
    } else {
        // The faster it was, the longer it skids.
        constexpr float kLeast = 1e-6f;
        Approach(gait.movement, Vec3(0), gait.verticalSpeedOnInputEnd > kLeast ? 15 / gait.verticalSpeedOnInputEnd : 5);
    }
    // Set after the branches, so the skid does not smooth the fall.
    gait.movement.y = script->VerticalSpeed() * Time().delta;
    if (isPause) return;

    characterController->Move(gait.movement);
    // At a forward amount of 0.5 this gives 270. The angle shrinks as the cat turns, so the turn
    // slows down towards its heading.
    const float turnSpeed = Lerp(kStationaryTurnSpeed, kMovingTurnSpeed, gait.forwardAmount);
    if (steered) avatar->Rotate(avatar->Up(), Time().delta * gait.turnAmount * turnSpeed);
}

void CatMovement::UpdateSpeed() {
    constexpr float kTiredSpeed = 0.6f;
    constexpr float kSkatingSpeed = 2.2f;
    constexpr float kPushOff = 1.2f;
    constexpr float kCoasting = 0.45f;
    float& speed = gait.moveSpeedIncrement;
    // The order is the priority: a tired cat is held to 0.6 even on a board or while it is being
    // stopped.
    if (!stamina->CanRun()) {
        Approach(speed, kTiredSpeed, 5);
    } else if (water.isSkating) {
        const float push = std::min(glm::length(gait.moveForward), 1.0f);
        Approach(speed, kSkatingSpeed * push, push > 0 ? kPushOff : kCoasting);
    } else if (gait.stopToIdle) {
        Approach(speed, 0.0f, 20);
    } else if (idle.isAIMove) {
        speed = std::abs(sticks.left.y) / 3 + 0.015f;
    } else {
        Approach(speed, gait.forwardAmount, Use<Input>().ButtonHeld("xbox_LeftBumper") ? 10 : 1);
    }
}

void CatMovement::UpdateAnimator() {
    const bool windsUp = IsPunchPressed && catState == CatMovementStates::Idle;
    animator->SetBool("Crouching", windsUp || script->GetSkokSliderValue() > 0);
    if (!gait.canAnimate) {
        animator->SetFloat("Vertical", 0);
        animator->SetFloat("Horizontal", 0);
        return;
    }

    if (gait.moveForward != Vec3(0)) {
        gait.verticalSpeedOnInputEnd = 0;
        // Reaches 0.3 + 2 + 1 = 3.3 at a full run with the whole bonus.
        gait.verticalValue = sticks.leftInputMultiplier + 2 * gait.moveSpeedIncrement + gait.forwardAmount;
    } else {
        constexpr float kStill = 0.001f;
        // Steering keeps this at 0, so the first frame without it stores the value at release. A
        // release at 2 then fades at 10 / 2 = 5 a second.
        if (std::abs(gait.verticalSpeedOnInputEnd) < kStill) gait.verticalSpeedOnInputEnd = gait.verticalValue;
        Approach(gait.verticalValue, 0.0f, 10 / std::max(std::abs(gait.verticalSpeedOnInputEnd), kStill));
    }
    animator->SetFloat("Vertical", gait.verticalValue, kAnimatorDamping, Time().delta);
    animator->SetFloat("Horizontal", gait.turnAmount, kAnimatorDamping, Time().delta);
}

/// While the cat runs and the player leaves the view alone, the pitch limits squeeze the camera back to where it began.
void CatMovement::AlignPitch() {
    constexpr float kLeastView = 0.1f;
    YawPitchMotor& motor = *yawPitchMotor;
    // A slow drag is within the dead zone, and must still get its way.
    const bool looks = glm::length(sticks.right) > kLeastView || inputSource->ViewY() != 0;
    if (looks || glm::length(sticks.left) <= kDeadzone) {
        motor.minPitch = pitch.minPitchDefault;
        motor.maxPitch = pitch.maxPitchDefault;
        pitch.direction = 0;
        return;
    }
    if (pitch.direction == 0) {
        pitch.direction = motor.pitch <= pitch.pitchDefault ? 1 : -1;
        // With the camera at 10 and the default at 20, the limits become 10 and 20, and the lower
        // one then rises until it is within 0.2 of 20.
        std::tie(motor.minPitch, motor.maxPitch) = std::minmax(motor.pitch, pitch.pitchDefault);
    }
    float& limit = pitch.direction > 0 ? motor.minPitch : motor.maxPitch;
    const float tolerance = kPitchTolerance * static_cast<float>(pitch.direction);
    if (std::abs(limit - pitch.pitchDefault) > kPitchTolerance) {
        Approach(limit, pitch.pitchDefault + tolerance, kPitchAutoAlignSpeed);
    }
}

// Clearing the stick also makes the next HandleInput restart the strong-input clock, unless a stop
// to idle is under way.
void CatMovement::Halt() {
    gait.movement = gait.moveForward = Vec3(0);
    gait.moveSpeedIncrement = gait.verticalValue = 0;
    sticks.left = Vec2(0);
}

}
