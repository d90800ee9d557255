#pragma once

#include "engine/core/math.h"
#include "engine/input/controls.h"

#include <string>
#include <variant>

namespace engine::inline input {

/// A key went down or up. Going down again while held is the keyboard's auto-repeat.
struct KeyEvent {
    Key key;
    bool down;
};

enum class TouchPhase { Down, Move, Up };

/// The finger that the mouse is while its left button is held.
constexpr int kMouseFinger = -100;

/// A finger, in pixels from the bottom left.
struct TouchEvent {
    int id;
    TouchPhase phase;
    Vec2 position;
};

struct MouseMoveEvent {
    Vec2 position;
};

struct MouseButtonEvent {
    MouseButton button;
    bool down;
};

/// Notches of the wheel, positive away from the player.
struct WheelEvent {
    float notches;
};

struct PadEvent {
    PadControl control;
    float value;
};

/// Typed text, as UTF-8.
struct TextEvent {
    std::string text;
};

enum class AppEvent { Pause, Resume, Quit };

/// Everything that the outside can tell the game.
using InputEvent =
    std::variant<KeyEvent, TouchEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, PadEvent, TextEvent, AppEvent>;

}
