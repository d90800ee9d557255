/*
 * Steers a character controller from the stick, with a tween behind each axis to ease it in and
 * out. OnFrame makes a step and a turn from stick, frame time and ramp, and both movement and
 * animator are driven by them. When steering stops, Turn lets the body follow the head, and
 * LookAbout counts down to an idle glance.
 */
#include "game/cat/standalone/movement_controller1.h"

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/type.h"
#include "game/foundation/controls/input_utils.h"
#include "game/foundation/tween.h"
#include "game/foundation/utilities.h"

namespace game::inline cat {
namespace {

constexpr float kDeadZone = 0.5f;
constexpr float kSpeedX = 4;
constexpr float kSpeedZ = 30;
constexpr float kMaxBackwardStep = -0.005f;
constexpr float kMetresPerStep = 0.1f;
constexpr float kTurnToHorizontal = 10;
constexpr float kHurry = 0.3f;
constexpr float kHeadTurnRate = 8;
constexpr float kSecondsBeforeLooking = 5;

Vec2 PastDeadZone(Vec2 stick) {
    // The range past the dead zone is stretched to start from 0: a length of 0.75 gives (0.75 -
    // 0.5) / 0.5 = 0.5.
    return Normalized(stick) * std::max(glm::length(stick) - kDeadZone, 0.0f) / (1 - kDeadZone);
}

}

void MovementController1::Describe(Type<MovementController1>& type) {
    type.Field("characterController", &MovementController1::characterController)
        .Field("animator", &MovementController1::animator)
        .Field("head", &MovementController1::head)
        .Field("adjustHeadRotation", &MovementController1::adjustHeadRotation);
}

float MovementController1::Ramp::Follow(bool pushed) {
    const float factor = tween->Value();
    if (std::exchange(wasPushed, pushed) != pushed) {
        // Only a change of pushed starts the tween, and it lasts just for the part still to go:
        // from 0.5, a rise of 2 s takes 1 s.
        tween->Play(factor, pushed ? 1 : 0, pushed ? (1 - factor) * riseSeconds : factor * fallSeconds);
    }
    return factor;
}

void MovementController1::OnCreate() {
    forwards.tween = Owner().Add<Tween>();
    sideways.tween = Owner().Add<Tween>();
    untilNextLook = kSecondsBeforeLooking;
}

void MovementController1::OnFrame() {
    const Vec2 input = PastDeadZone(InputUtils::Joystick.GetAxes());
    // A full push over 0.02 s gives 0.02 * 30 = 0.6, which moves 0.06 m; backwards, a frame's step
    // is held to -0.005.
    const float step = std::max(input.y * Time().delta * forwards.Follow(input.y != 0) * kSpeedZ, kMaxBackwardStep);
    const float turn = input.x * Time().delta * sideways.Follow(input.x != 0) * kSpeedX;
    characterController->Move(Owner().Forward() * kMetresPerStep * step);
    Turn(turn);

    animator->SetFloat("Vertical", step);
    animator->SetFloat("Horizontal", turn * kTurnToHorizontal);
    animator->speed = 1 + kHurry * (turn * turn + step * step);
    LookAbout(input != Vec2(0));
}

void MovementController1::Turn(float degrees) {
    if (degrees != 0) {
        Owner().Rotate(kUp, degrees);
        if (head) headHeading = ToEuler(head->Rotation()).y;
    } else if (adjustHeadRotation && headHeading) {
        const float gap = DeltaAngle(ToEuler(Owner().Rotation()).y, *headHeading);
        Owner().Rotate(kUp, Lerp(0.0f, gap, kHeadTurnRate * Time().delta));
    }
}

void MovementController1::LookAbout(bool hasInput) {
    untilNextLook = hasInput ? kSecondsBeforeLooking : untilNextLook - Time().delta;
    if (untilNextLook > 0) return;
    const int draw = Utilities::RandomInt(1, 10);
    animator->SetTrigger(draw > 5 ? "lookRight" : "lookLeft");
    // A draw of 7 looks right and waits 12 s; a draw of 3 looks left and waits 8 s.
    untilNextLook = kSecondsBeforeLooking + static_cast<float>(draw);
}

}
