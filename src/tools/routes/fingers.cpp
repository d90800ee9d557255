#include "tools/routes/fingers.h"

#include "engine/ui/widget.h"
#include "game/foundation/controls/joystick.h"
#include "tools/driver/targets.h"
#include "tools/routes/terrain.h"

namespace tools::inline routes {
namespace {

constexpr const char* kButtonNames[] = {"TouchCanvas/JumpButton", "TouchCanvas/PunchButton"};
/// Out of the way of the fingers that a script numbers itself.
constexpr int kFirstFinger = 90;
/// A press may take so many frames to arrive, behind the release before it.
constexpr int kLongestAnswer = 3;
/// The leans at which the cat starts to move and has its full speed. Any further, it would sprint and tire.
constexpr float kLeastLean = 0.375f;
constexpr float kFullLean = 0.74f;

Vec2 MiddleOf(const Object& widget) {
    return widget.Get<Widget>()->ScreenRect().Center();
}

/// What the player sees through: the rig that follows the cat, or a ride's own camera while that stands in for it.
Object& Viewpoint() {
    return FirstActive(IsShown("#CameraRig") ? "#CameraRig" : "#MainCamera");
}

/// A heading as the camera sees it: to the right, and ahead.
Vec2 AsSeenBy(const Object& camera, Vec3 heading) {
    return {glm::dot(heading, camera.Right()), glm::dot(heading, Normalized(Flat(camera.Forward())))};
}

}

bool Fingers::Grip() {
    // A joystick that has been hidden has forgotten its finger.
    const bool answers = joystick && joystick->GetInParents<TouchZoneScript>()->IsTouched();
    unansweredFrames = places[kStick] && !answers ? unansweredFrames + 1 : 0;
    if (unansweredFrames > kLongestAnswer) {
        Lift(kStick);
        return false;
    }
    if (!places[kStick]) {
        if (!IsShown("@JoystickScript")) return false;
        joystick = FirstActive("@JoystickScript");
        stickCenter = MiddleOf(*joystick);
        stickReach = joystick->Find("Knob")->Get<Widget>()->ScreenRect().size.x *
                     ReadField("@JoystickScript", "maxPadDistance").As<float>();
        viewCenter = MiddleOf(FirstActive("FreeLookTouchPad"));
        Put(kStick, stickCenter);
        return false;
    }
    return answers;
}

void Fingers::Lean(Vec2 stick) {
    if (Grip()) Put(kStick, stickCenter + glm::clamp(stick, Vec2(-1), Vec2(1)) * stickReach);
}

void Fingers::Steer(Vec3 heading) {
    if (!Grip()) return;
    if (!viewpoint || !viewpoint->IsActive()) viewpoint = Viewpoint();
    const Vec2 seen = AsSeenBy(*viewpoint, heading);
    Put(kStick, stickCenter + Normalized(seen) * Lerp(kLeastLean, kFullLean, glm::length(seen)) * stickReach);
}

void Fingers::Look(Vec3 heading) {
    constexpr float kPixelsPerRadian = 6;
    if (!places[kStick] || !viewpoint || !viewpoint->IsActive()) return;
    if (!places[kView]) return Put(kView, viewCenter);
    if (std::abs(places[kView]->x - viewCenter.x) > viewCenter.x / 2) return Lift(kView);
    const Vec2 seen = AsSeenBy(*viewpoint, heading);
    Put(kView, *places[kView] + Vec2(std::atan2(seen.x, seen.y) * kPixelsPerRadian, 0));
}

void Fingers::Hold(Button button) {
    if (!places[button] && IsShown(kButtonNames[button])) Put(button, MiddleOf(FirstActive(kButtonNames[button])));
}

void Fingers::LetGo() {
    for (int finger = 0; finger < std::ssize(places); ++finger) Lift(finger);
}

void Fingers::Put(int finger, Vec2 pixel) {
    driver.Push(TouchEvent{kFirstFinger + finger, places[finger] ? TouchPhase::Move : TouchPhase::Down, pixel});
    places[finger] = pixel;
}

void Fingers::Lift(int finger) {
    if (const auto place = std::exchange(places[finger], std::nullopt)) {
        driver.Push(TouchEvent{kFirstFinger + finger, TouchPhase::Up, *place});
    }
}

}
