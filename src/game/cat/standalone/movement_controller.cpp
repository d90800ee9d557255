/*
 * Reads the stick each frame, lets Throttle update the speed, then moves the parent's character
 * controller along the way kocka faces and turns kocka itself. Throttle builds up a speed without
 * a sign; the sign of the stick gives the direction.
 */
#include "game/cat/standalone/movement_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/type.h"
#include "game/foundation/controls/input_utils.h"

namespace game::inline cat {
namespace {

constexpr float kDeadPoint = 0.15f;
constexpr float kFullThrottle = 0.6f;
constexpr float kMaxWalkSpeed = 1.2f;
constexpr float kMaxWalkBackwardSpeed = 0.35f;
constexpr float kMaxSprintSpeed = 3;
constexpr float kAccelerationOnWalk = 1;
constexpr float kAccelerationOnWalkBackward = 0.3f;
constexpr float kAccelerationOnSprint = 5;
constexpr float kHardBraking = 7;
constexpr float kSoftBraking = 1.5f;

float PastDeadPoint(float value) {
    // What passes is not rescaled: 0.16 stays 0.16, while 0.1 becomes 0.
    return std::abs(value) > kDeadPoint ? value : 0;
}

}

void MovementController::Describe(Type<MovementController>& type) {
    type.Field("kocka", &MovementController::kocka).Field("speed", &MovementController::speed);
}

void MovementController::OnFrame() {
    const Vec2 stick = InputUtils::Joystick.GetAxes();
    const float horizontal = PastDeadPoint(stick.x);
    const float vertical = PastDeadPoint(stick.y);
    Throttle(vertical);

    Ref(Owner().GetInParents<CharacterController>())->Move(kocka->Forward() * vertical * speed * Time().delta);
    // A full stick turns one radian a second, about 57.3 degrees.
    kocka->Rotate(kocka->Up(), glm::degrees(horizontal * Time().delta));
    if (auto* animator = kocka->Get<Animator>()) {
        animator->SetFloat("Horizontal", horizontal);
        animator->SetFloat("Vertical", speed);
    }
}

void MovementController::Throttle(float input) {
    const float step = Time().delta;
    const bool sprints = Use<Input>().ButtonHeld("Sprint");
    const float acceleration = sprints ? kAccelerationOnSprint : kAccelerationOnWalk;
    if (input > kFullThrottle) {
        speed = std::min(speed + input * acceleration * step, sprints ? kMaxSprintSpeed : kMaxWalkSpeed);
    } else if (input < 0) {
        // The input is negative, so subtracting it raises the speed. The cap bites at once:
        // reversing at 1.2 leaves 0.35.
        speed = std::min(speed - input * kAccelerationOnWalkBackward * step, kMaxWalkBackwardSpeed);
    } else {
        // A stick from 0 to 0.6 lands here, so a light push brakes too. Without sprint the speed
        // falls by 7 a second above 1, then by 1.5.
        speed = MoveTowards(speed, 0, acceleration * step * (speed > 1 ? kHardBraking : kSoftBraking));
    }
}

}
