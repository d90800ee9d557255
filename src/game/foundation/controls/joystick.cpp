/*
 * Turns one finger in a touch zone into joystick axes of length at most one. TouchZoneScript
 * tracks the finger and raises signals; JoystickActivityControlScript answers them by placing the
 * base and calling Activate or Deactivate; JoystickScript computes the axes and moves the knob.
 * The finger's position is shared through the zone, which stores it before raising a signal.
 */
#include "game/foundation/controls/joystick.h"

#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/foundation/component_lookup.h"
#include "game/foundation/controls/input_container.h"
#include "game/foundation/controls/input_utils.h"

namespace game::inline foundation {
namespace {

Vec2 AtMostOne(Vec2 axes) {
    // (3, 4) has length 5 and becomes (0.6, 0.8), while (0.3, 0.4) stays as it is. The lower bound
    // of 1 also keeps a zero vector from being divided by zero.
    return axes / std::max(glm::length(axes), 1.0f);
}

}

void TouchZoneScript::OnPointerDown(const PointerEvent& event) {
    // The first finger keeps the zone until it lifts; others are ignored.
    if (pointerId) return;
    pointerId = event.id;
    lastPointerPosition = event.position;
    touchDown.Raise();
}

void TouchZoneScript::OnPointerDrag(const PointerEvent& event) {
    if (pointerId != event.id) return;
    lastPointerPosition = event.position;
    touchMove.Raise();
}

void TouchZoneScript::OnPointerUp(const PointerEvent& event) {
    if (pointerId != event.id) return;
    // Cleared before the signal, so listeners already find the zone untouched.
    pointerId.reset();
    touchUp.Raise();
}

void TouchZoneScript::OnDisable() {
    // A disabled zone lets its finger go, so that listeners still get their touchUp.
    if (pointerId) OnPointerUp({.id = *pointerId, .cancelled = true});
}

void JoystickScript::Describe(Type<JoystickScript>& type) {
    type.Field("axesName", &JoystickScript::axesName)
        .Field("maxPadDistance", &JoystickScript::maxPadDistance)
        .Field("padRectTransform", &JoystickScript::padRectTransform)
        .Field("hidePad", &JoystickScript::hidePad)
        .Field("axes", &JoystickScript::axes);
}

void JoystickScript::OnCreate() {
    touchZone = GetComponentInParentsSafe<TouchZoneScript>(Owner());
    axes2Handler = FindAxes2Handler(axesName);
}

void JoystickScript::OnEnable() {
    axes2Handler->AddAxes(*this);
    if (!touchZone) return;
    const auto follow = [this] { FollowFinger(); };
    listening = {touchZone->touchMove.Connect(follow), touchZone->touchDown.Connect(follow)};
}

void JoystickScript::OnDisable() {
    axes2Handler->RemoveAxes(*this);
    listening = {};
}

void JoystickScript::OnFrame() {
    // The knob leans with the keys and the gamepad too, to show what they stand for.
    const Vec2 keys = Use<Ui>().HasModal() ? Vec2(0) : InputUtils::kMovementKeys.GetAxes();
    // Only the knob moves here: axes stays as it was, and readers get the keys through the
    // fallback of InputAxes2.
    if (!touched) padRectTransform->offset = AtMostOne(keys) * Reach();
}

float JoystickScript::Reach() const {
    // A knob 80 wide with a maxPadDistance of 1.5 reaches 120 units.
    return padRectTransform->size.x * maxPadDistance;
}

void JoystickScript::Activate() {
    touched = true;
    if (hidePad) padRectTransform->Owner().SetActive(true);
    FollowFinger();
}

void JoystickScript::Deactivate() {
    touched = false;
    axes = Vec2(0);
    if (!padRectTransform) return;
    if (hidePad) padRectTransform->Owner().SetActive(false);
    padRectTransform->offset = Vec2(0);
}

void JoystickScript::FollowFinger() {
    // A reach of zero would make the division below fail.
    if (!touchZone || !touchZone->IsTouched() || Reach() <= 0) return;
    const Widget& base = *Get<Widget>();
    // Measured from the base's centre: in a base of 200 by 200 with a reach of 60, a finger at
    // (130, 100) gives (0.5, 0), and one at (190, 100) is cut to (1, 0).
    axes = AtMostOne((base.ToLocal(touchZone->LastPointerPosition()) - base.Size() / 2.0f) / Reach());
    padRectTransform->offset = axes * Reach();
}

void JoystickActivityControlScript::Describe(Type<JoystickActivityControlScript>& type) {
    type.Field("fixJoystickPosition", &JoystickActivityControlScript::fixJoystickPosition);
}

void JoystickActivityControlScript::OnCreate() {
    touchZone = GetComponentSafe<TouchZoneScript>(Owner());
    joystick = GetComponentInChildrenSafe<JoystickScript>(Owner());
    // Read before any touch can move the base, as LetGo returns it here.
    initialJoystickPosition = joystick->Get<Widget>()->offset;
}

void JoystickActivityControlScript::OnEnable() {
    listening = {touchZone->touchDown.Connect([this] { TakeHold(); }), touchZone->touchUp.Connect([this] { LetGo(); })};
}

void JoystickActivityControlScript::OnDisable() {
    listening = {};
    if (joystick) LetGo();
}

void JoystickActivityControlScript::TakeHold() {
    if (!fixJoystickPosition) {
        joystick->Get<Widget>()->CenterOn(touchZone->LastPointerPosition());
        // The new place must be laid out before Activate, which measures the finger against the
        // base; otherwise the axes would start from the old place.
        Use<Ui>().Arrange();
    }
    joystick->Activate();
}

void JoystickActivityControlScript::LetGo() {
    joystick->Deactivate();
    if (!fixJoystickPosition) joystick->Get<Widget>()->offset = initialJoystickPosition;
}

}
