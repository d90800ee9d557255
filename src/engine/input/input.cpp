/*
 * Turns queued events into the state that the game reads during a frame. `Push` stores events, and
 * `OnInput` clears the last frame's edges and then offers each event to its `Apply`. An `Apply`
 * that returns false sends its event to `postponed`, which becomes the head of the next frame's
 * queue. Named buttons and axes are not stored but worked out from the control states whenever
 * they are asked for.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine::inline input {
namespace {

/// How far a trigger or stick must travel to count as a pressed button.
constexpr float kPadPressed = 0.5f;

/// Fails if the button has already changed in this frame.
bool Change(ButtonState& state, bool held) {
    // Auto-repeat ends here: the key is held already, so the event is accepted without making a
    // new edge.
    if (state.held == held) return true;
    if (state.down || state.up) return false;
    state = {.held = held, .down = held, .up = !held};
    return true;
}

void ForgetEdges(std::span<ButtonState> states) {
    // Naming only `held` sets the other two members back to false.
    for (ButtonState& state : states) state = {.held = state.held};
}

float PastDeadZone(float value, float deadZone) {
    // Stretches the travel beyond the dead zone over the full range, so the value does not jump at
    // its edge: with a dead zone of 0.2, 0.6 becomes 0.4 / 0.8 = 0.5 and 0.1 becomes 0. The
    // divisor needs a dead zone below 1, which `InputMap::Read` checks.
    return std::copysign(std::max(std::abs(value) - deadZone, 0.0f) / (1.0f - deadZone), value);
}

/// Events of one control must keep their order, so once one of them waits, the later ones do too.
struct SameControl {
    bool operator()(const KeyEvent& a, const KeyEvent& b) const { return a.key == b.key; }
    bool operator()(const TouchEvent& a, const TouchEvent& b) const { return a.id == b.id; }
    bool operator()(const PadEvent& a, const PadEvent& b) const { return a.control == b.control; }
    bool operator()(const MouseButtonEvent&, const MouseButtonEvent&) const { return true; }
    // A click happens at `mousePosition`, so a move that came after a waiting button must not
    // overtake it, or the click would land in the wrong place.
    bool operator()(const MouseButtonEvent&, const MouseMoveEvent&) const { return true; }
    // The exact overloads above win over this template, which takes the remaining pairs.
    bool operator()(const auto&, const auto&) const { return false; }
};

}

void Input::Push(InputEvent event) {
    const AppEvent* app = std::get_if<AppEvent>(&event);
    if (app && *app == AppEvent::Quit)
        quitRequested = true;
    else if (app)
        appPaused.Raise(*app == AppEvent::Pause);
    // A pause is queued too, as held keys and fingers are only released when `Apply` reaches it in
    // `OnInput`.
    queue.push_back(std::move(event));
}

void Input::OnInput() {
    ForgetLastFrame();
    for (InputEvent& event : queue) {
        const bool behindAnother = std::ranges::any_of(
            postponed, [&](const InputEvent& waiting) { return std::visit(SameControl{}, waiting, event); });
        // Press, release and press of one key in a single queue take three frames: the release
        // waits because the key has changed, and the second press because the release is waiting.
        // The order of the tests matters, as an event behind another must not be applied.
        if (behindAnother || !std::visit([this](const auto& e) { return Apply(e); }, event))
            postponed.push_back(std::move(event));
    }
    // The waiting events now come before whatever is pushed until the next frame.
    queue.swap(postponed);
    postponed.clear();
}

void Input::ForgetLastFrame() {
    ForgetEdges(keys);
    ForgetEdges(pad);
    ForgetEdges(mouse);
    pointer.down = pointer.up = false;
    repeats.clear();
    touches.clear();
    typed.clear();
    mouseDelta = Vec2(0.0f);
    wheel = 0.0f;
}

bool Input::Repeated(Key key) const {
    return std::ranges::find(repeats, key) != repeats.end();
}

ButtonState Input::Named(std::string_view name) const {
    const auto found = map.buttons.find(name);
    if (found == map.buttons.end()) return {};
    bool held = false;
    bool wasHeld = false;
    const auto add = [&](auto control) {
        const ButtonState& state = State(control);
        held |= state.held;
        // Works out whether the control was held before this frame: it was if it has just gone up,
        // or if it is held without having just gone down.
        wasHeld |= state.up || (state.held && !state.down);
    };
    std::ranges::for_each(found->second.keys, add);
    std::ranges::for_each(found->second.pad, add);
    // Several controls act as one button: pressing a second key while the first is held gives no
    // new `down`, and `up` comes only when the last of them is released.
    return {.held = held, .down = held && !wasHeld, .up = wasHeld && !held};
}

float Input::Axis(std::string_view name) const {
    const auto found = map.axes.find(name);
    if (found == map.axes.end()) return 0.0f;
    const InputMap::Axis& axis = found->second;
    // Opposite buttons held together cancel out, and the gamepad or mouse is then read as if
    // neither were pressed.
    const float pressed = float(ButtonHeld(axis.positive)) - float(ButtonHeld(axis.negative));
    if (pressed != 0.0f) return pressed;
    // An axis with a gamepad control does not go on to the mouse, even while the stick is at rest.
    if (axis.pad) return PastDeadZone(Value(*axis.pad), map.deadZone) * axis.scale;
    return glm::dot(mouseDelta, axis.mouse);
}

void Input::CaptureText(bool capture) {
    // During capture key events no longer reach `keys`, so a key held at the start would miss its
    // release and stay held.
    if (capture && !capturingText) ReleaseKeys();
    capturingText = capture;
}

void Input::ReleaseKeys() {
    // Keeps an `up` that this frame has already seen, and gives one to every key still held.
    for (ButtonState& key : keys) key = {.up = key.up || key.held};
    repeats.clear();
}

bool Input::Apply(const KeyEvent& event) {
    if (capturingText) {
        if (event.down) typed.emplace_back(event.key);
        return true;
    }
    if (!Change(keys[static_cast<std::size_t>(event.key)], event.down)) return false;
    // Reached by the first press and by auto-repeats alike, so `Repeated` is true for both.
    if (event.down) repeats.push_back(event.key);
    return true;
}

bool Input::Apply(const TouchEvent& event) {
    const auto finger = std::ranges::find(fingers, event.id, &Finger::id);
    // Returning true drops the event instead of postponing it. Mouse moves without the left button
    // end here too, since `kMouseFinger` has not landed.
    if ((finger == fingers.end()) != (event.phase == TouchPhase::Down))
        return true; // A finger cannot land twice, nor move or lift before it has landed.
    const bool changedAlready = std::ranges::any_of(touches, [&](const TouchEvent& earlier) {
        return earlier.id == event.id && earlier.phase != TouchPhase::Move;
    });
    if (changedAlready && event.phase != TouchPhase::Move) return false;

    switch (event.phase) {
        case TouchPhase::Down: fingers.push_back({event.id, event.position}); break;
        case TouchPhase::Move: finger->position = event.position; break;
        case TouchPhase::Up: fingers.erase(finger); break;
    }
    TrackPointer(event);

    // A drag is the whole of a frame's travel, however often the device reported it.
    const auto last = std::ranges::find(touches.rbegin(), touches.rend(), event.id, &TouchEvent::id);
    // Only a move that directly follows another of the same finger is merged: down, move, move
    // becomes down and one move to the last position.
    if (event.phase == TouchPhase::Move && last != touches.rend() && last->phase == TouchPhase::Move)
        *last = event;
    else
        touches.push_back(event);
    return true;
}

void Input::TrackPointer(const TouchEvent& event) {
    // The first finger to land becomes the pointer, and others are ignored while it is held. When
    // it lifts, a finger still on the screen does not take over; the next one to land does.
    if (event.phase == TouchPhase::Down && !pointer.held) {
        pointerFinger = event.id;
        pointer.held = pointer.down = true;
    }
    if (event.id != pointerFinger || !pointer.held) return;
    pointer.position = event.position;
    if (event.phase == TouchPhase::Up) {
        pointer.held = false;
        pointer.up = true;
    }
}

bool Input::Apply(const MouseMoveEvent& event) {
    // The first position has nothing to be compared with, and would otherwise count as a jump from
    // the origin.
    if (mouseSeen) mouseDelta += event.position - mousePosition;
    mouseSeen = true;
    mousePosition = event.position;
    // In the frame of a release the pointer stays where it was let go.
    if (!pointer.held && !pointer.up) pointer.position = event.position;
    return Apply(TouchEvent{kMouseFinger, TouchPhase::Move, mousePosition});
}

bool Input::Apply(const MouseButtonEvent& event) {
    if (!Change(mouse[static_cast<std::size_t>(event.button)], event.down)) return false;
    if (event.button == MouseButton::Left)
        Apply(TouchEvent{kMouseFinger, event.down ? TouchPhase::Down : TouchPhase::Up, mousePosition});
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
}

bool Input::Apply(const PadEvent& event) {
    const auto index = static_cast<std::size_t>(event.control);
    const float value = std::isfinite(event.value) ? std::clamp(event.value, -1.0f, 1.0f) : 0.0f;
    // Relies on the four stick axes standing together in `PadControl`.
    const bool isStick = event.control >= PadControl::LeftX && event.control <= PadControl::RightY;
    // A button or trigger that has already changed waits with its value, while a stick's newest
    // value is always stored.
    if (!Change(pad[index], std::abs(value) > kPadPressed) && !isStick) return false;
    padValues[index] = value;
    return true;
}

bool Input::Apply(const TextEvent& event) {
    if (capturingText) typed.emplace_back(event.text);
    return true;
}

bool Input::Apply(AppEvent event) {
    if (event != AppEvent::Pause) return true;
    // In the background we would never hear of the releases.
    ReleaseKeys();
    for (const Finger& finger : fingers) {
        // Ends each touch where the finger was last seen, so that whoever follows `Touches` gets
        // an `Up` for it.
        touches.push_back({finger.id, TouchPhase::Up, finger.position});
        TrackPointer(touches.back());
    }
    fingers.clear();
    mouse = {};
    return true;
}

}
