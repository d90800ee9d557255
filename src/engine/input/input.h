#pragma once

#include "engine/core/signal.h"
#include "engine/input/events.h"
#include "engine/input/input_map.h"
#include "engine/scene/system.h"

#include <array>
#include <span>
#include <vector>

namespace engine::inline input {

/// Something that is held or not, with the edges of this frame.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
};

/// The mouse, or on a touch screen the first finger.
struct Pointer : ButtonState {
    Vec2 position{0.0f};
};

/// What a text field is given: a piece of text, or a key such as Backspace, Left, Return or Escape.
using Typing = std::variant<std::string, Key>;

/// The state of keys, fingers, mouse and gamepad for the current frame.
///
/// A control changes at most once a frame. The release of a tap shorter than a frame waits for the next one, so every
/// press is seen as down, held and up, however slow the frames are.
class Input : public System {
public:
    explicit Input(InputMap map = {}) : map(std::move(map)) {}

    /// Queues an event for the next frame. The application's events are raised at once, as no frame may follow them.
    void Push(InputEvent event);

    /// Starts a frame: takes in the queued events.
    void OnInput() override;

    template <class Control>
    bool Held(Control control) const {
        return State(control).held;
    }
    template <class Control>
    bool Down(Control control) const {
        return State(control).down;
    }
    template <class Control>
    bool Up(Control control) const {
        return State(control).up;
    }

    /// The key went down or auto-repeated in this frame.
    bool Repeated(Key key) const;
    float Value(PadControl control) const { return padValues[static_cast<std::size_t>(control)]; }

    /// Buttons and axes by their names in the input map. An unknown name is never pressed.
    bool ButtonHeld(std::string_view name) const { return Named(name).held; }
    bool ButtonDown(std::string_view name) const { return Named(name).down; }
    bool ButtonUp(std::string_view name) const { return Named(name).up; }
    float Axis(std::string_view name) const;
    const InputMap& Map() const { return map; }

    /// This frame's finger events in order, the mouse's among them.
    std::span<const TouchEvent> Touches() const { return touches; }
    const Pointer& PrimaryPointer() const { return pointer; }
    Vec2 MousePosition() const { return mousePosition; }
    Vec2 MouseDelta() const { return mouseDelta; }
    float Wheel() const { return wheel; }

    /// While text is captured, keys are not game keys: they and the typed text go to `Typed` alone.
    void CaptureText(bool capture);
    bool IsCapturingText() const { return capturingText; }
    std::span<const Typing> Typed() const { return typed; }

    bool IsQuitRequested() const { return quitRequested; }

    /// The system sent the game to the background (true) or brought it back (false).
    Signal<bool> appPaused;

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    template <class Control, class T>
    using PerControl = std::array<T, static_cast<std::size_t>(Control::Count)>;

    const ButtonState& State(Key key) const { return keys[static_cast<std::size_t>(key)]; }
    const ButtonState& State(PadControl control) const { return pad[static_cast<std::size_t>(control)]; }
    const ButtonState& State(MouseButton button) const { return mouse[static_cast<std::size_t>(button)]; }
    ButtonState Named(std::string_view name) const;

    // Each returns false when its event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const PadEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(AppEvent event);

    void ForgetLastFrame();
    void TrackPointer(const TouchEvent& event);
    void ReleaseKeys();

    InputMap map;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> postponed;

    PerControl<Key, ButtonState> keys;
    PerControl<PadControl, ButtonState> pad;
    PerControl<PadControl, float> padValues{};
    PerControl<MouseButton, ButtonState> mouse;
    std::vector<Key> repeats;

    std::vector<Finger> fingers;
    std::vector<TouchEvent> touches;
    Pointer pointer;
    int pointerFinger = kMouseFinger;
    Vec2 mousePosition{0.0f};
    Vec2 mouseDelta{0.0f};
    bool mouseSeen = false;
    float wheel = 0.0f;

    std::vector<Typing> typed;
    bool capturingText = false;
    bool quitRequested = false;
};

}
