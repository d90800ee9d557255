/*
 * Turns pointer events into the pressed, just pressed and just released states that a
 * ButtonHandler reads. The pointers list decides whether the button is held, while two Moments
 * date the first press and last release for both frames and physics steps. Events also go on to
 * the optional pad, whose hold on a pointer decides whether the button moves.
 */
#include "game/foundation/controls/easy_button.h"

#include "engine/scene/clock.h"
#include "engine/scene/type.h"
#include "engine/ui/widget.h"
#include "game/foundation/controls/input_container.h"
#include "game/foundation/controls/screen_pad.h"

namespace game::inline foundation {

EasyButton::Moment EasyButton::Moment::Now() {
    // A press at physics time 1.00 with a step of 0.02 is stamped 1.02, the next step to run.
    return {Time().frame, Time().physicsNow + Clock::kPhysicsStep};
}

bool EasyButton::Moment::IsNow() const {
    // Half a step of tolerance absorbs rounding in the sum of times.
    return Time().inPhysicsStep ? std::abs(step - Time().physicsNow) < Clock::kPhysicsStep / 2 : frame == Time().frame;
}

void EasyButton::Describe(Type<EasyButton>& type) {
    type.Extends<Control>().Field("axisName", &EasyButton::axisName).Field("pad", &EasyButton::pad);
}

void EasyButton::OnCreate() {
    buttonHandler = FindButtonHandler(axisName);
}

void EasyButton::OnEnable() {
    buttonHandler->AddButton(*this);
}

void EasyButton::OnDisable() {
    // Each held pointer is then lifted as cancelled, which shortens the list until the loop ends
    // and lets the pad go too.
    buttonHandler->RemoveButton(*this);
    while (!pointers.empty()) OnPointerUp({.id = pointers.back(), .cancelled = true});
    Control::OnDisable();
}

void EasyButton::OnPointerDown(const PointerEvent& event) {
    // Further fingers on a held button do not count as a new press.
    if (pointers.empty()) pressedAt = Moment::Now();
    pointers.push_back(event.id);
    ShowPressed(true);
    if (pad && event.id != PointerEvent::kShortcut) pad->OnPointerDown(event);
    FollowPointer(event);
}

void EasyButton::OnPointerDrag(const PointerEvent& event) {
    if (pad) pad->OnPointerDrag(event);
    FollowPointer(event);
}

void EasyButton::OnPointerUp(const PointerEvent& event) {
    if (std::erase(pointers, event.id) > 0 && pointers.empty()) releasedAt = Moment::Now();
    ShowPressed(!pointers.empty());
    if (!pad || !pad->Holds(event.id)) return;
    GetWidget().offset = Vec2(0);
    pad->OnPointerUp(event);
}

void EasyButton::FollowPointer(const PointerEvent& event) {
    if (!pad || !pad->Holds(event.id)) return;
    Widget& widget = GetWidget();
    widget.CenterOn(event.position);
    const float maxDistance = widget.Parent()->Size().x / 2;
    // In a parent 200 wide the limit is 100, so an offset of (300, 0) becomes (100, 0).
    widget.offset = Normalized(widget.offset) * std::min(glm::length(widget.offset), maxDistance);
}

bool EasyButton::Pressed() const {
    return !pointers.empty();
}

bool EasyButton::PressedDown() const {
    // A tap that starts and ends between two physics steps still counts in the next step; in a
    // frame the button must still be held.
    return pressedAt.IsNow() && (Time().inPhysicsStep || !pointers.empty());
}

bool EasyButton::PressedUp() const {
    return releasedAt.IsNow() && (Time().inPhysicsStep || pointers.empty());
}

}
