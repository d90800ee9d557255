/*
 * Turns pointer drags into axes that give movement, not position, and reads sticks in the same
 * terms. ScreenPad follows one pointer at a time and keeps two results: the movement summed over
 * the current frame, and the same as a rate for physics steps. Pointers arrive as interface events
 * or, with swipeIn, from raw touches that slide onto the pad.
 */
#include "game/foundation/controls/screen_pad.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "game/foundation/controls/input_container.h"

namespace game::inline foundation {

void ScreenPad::Describe(Type<ScreenPad>& type) {
    type.Field("axesName", &ScreenPad::axesName)
        .Field("sensitivity", &ScreenPad::sensitivity)
        .Field("swipeIn", &ScreenPad::swipeIn);
}

void ScreenPad::OnCreate() {
    axes2Handler = FindAxes2Handler(axesName);
}

void ScreenPad::OnEnable() {
    axes2Handler->AddAxes(*this);
}

void ScreenPad::OnDisable() {
    axes2Handler->RemoveAxes(*this);
    Release();
}

void ScreenPad::OnPointerDown(const PointerEvent& event) {
    if (pointerId) return;
    pointerId = event.id;
    lastPointerPosition = event.position;
}

void ScreenPad::OnPointerDrag(const PointerEvent& event) {
    if (!Holds(event.id)) return;
    // A fast mouse reports several moves in a frame, and all of them count.
    if (std::exchange(lastDragFrame, Time().frame) != Time().frame) axes = Vec2(0);
    // Dividing by the interface scale makes a drag count the same at any scale: 30 pixels at
    // sensitivity 0.5 and scale 2 add 7.5.
    axes += (event.position - std::exchange(lastPointerPosition, event.position)) * sensitivity / Use<Ui>().Scale();
    // 7.5 in a frame of 0.025 seconds is a rate of 300 a second; a frame without duration gives
    // zero.
    axesPerTime = Time().delta > 0 ? axes / Time().delta : Vec2(0);
}

void ScreenPad::OnPointerUp(const PointerEvent& event) {
    if (Holds(event.id)) Release();
}

void ScreenPad::Release() {
    pointerId.reset();
    swipedIn = false;
    axes = axesPerTime = Vec2(0);
}

void ScreenPad::OnFrame() {
    if (swipeIn || swipedIn) FollowSwipes();
    // A finger that rests sends no drag, so the old rate must be cleared or physics would go on
    // moving.
    if (lastDragFrame != Time().frame) axesPerTime = Vec2(0);
}

void ScreenPad::FollowSwipes() {
    for (const TouchEvent& touch : Use<Input>().Touches()) {
        const PointerEvent event{touch.id, touch.position};
        if (swipedIn) {
            // Touches other than the held one pass through here too, and Holds turns them away.
            touch.phase == TouchPhase::Up ? OnPointerUp(event) : OnPointerDrag(event);
        } else if (!pointerId && touch.phase == TouchPhase::Move &&
                   Use<Ui>().WidgetAt(touch.position) == &GetWidget()) {
            swipedIn = true;
            // This touch only sets the starting position; movement counts from its next event.
            OnPointerDown(event);
        }
    }
}

Vec2 ScreenPad::GetAxes() const {
    // Each step takes its share of the rate: 300 a second over a step of 0.02 gives 6.
    if (Time().inPhysicsStep) return axesPerTime * Clock::kPhysicsStep;
    return lastDragFrame == Time().frame ? axes : Vec2(0);
}

void StickPad::Describe(Type<StickPad>& type) {
    type.Field("axesName", &StickPad::axesName)
        .Field("horizontal", &StickPad::horizontal)
        .Field("vertical", &StickPad::vertical)
        .Field("speed", &StickPad::speed);
}

void StickPad::OnCreate() {
    axes2Handler = FindAxes2Handler(axesName);
}

Vec2 StickPad::Stick() const {
    return {Use<Input>().Axis(horizontal), Use<Input>().Axis(vertical)};
}

Vec2 StickPad::GetAxes() const {
    // A stick's deflection is a speed, so it is scaled by the frame's duration to give movement,
    // as a drag does.
    return Stick() * speed * Time().delta;
}

}
