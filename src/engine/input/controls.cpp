/*
 * Turns control names into enum values by position: a name's index in its table is cast straight
 * to the enum, so each table must keep the order of its enum's members. Matching is exact, case
 * included, and a name that is not in the table gives an empty optional.
 */
#include "engine/input/controls.h"

#include <algorithm>
#include <iterator>

namespace engine::inline input {
namespace {

// clang-format off
constexpr std::string_view kKeyNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt"};

constexpr std::string_view kPadNames[] = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright",
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
// clang-format on

template <class Enum, std::size_t N>
std::optional<Enum> Parse(const std::string_view (&names)[N], std::string_view name) {
    // Stops a table that is longer or shorter than its enum, but cannot notice entries in the
    // wrong order.
    static_assert(N == static_cast<std::size_t>(Enum::Count));
    const auto found = std::ranges::find(names, name);
    if (found == std::end(names)) return std::nullopt;
    // "C" is at index 2, which is `Key::C`; "0" comes after the 26 letters, at index 26, which is
    // `Key::Digit0`.
    return static_cast<Enum>(found - std::begin(names));
}

}

std::optional<Key> ParseKey(std::string_view name) {
    return Parse<Key>(kKeyNames, name);
}

std::optional<PadControl> ParsePadControl(std::string_view name) {
    return Parse<PadControl>(kPadNames, name);
}

}
