#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::inline input {

// clang-format off
/// A key, by its place on a US keyboard, so that WASD is the same square on every layout.
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    Left, Right, Up, Down, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Count
};

/// A gamepad's button (0 or 1), trigger (0 to 1) or stick axis (-1 to 1, positive to the right and downwards).
enum class PadControl : std::uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger,
    Count
};
// clang-format on

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

/// "W", "7", "Space", "F10", "LeftShift"...
std::optional<Key> ParseKey(std::string_view name);

/// SDL's controller names: "a", "start", "leftshoulder", "dpup", "leftx"...
std::optional<PadControl> ParsePadControl(std::string_view name);

}
