/*
 * Builds an `InputMap` from a settings node and rejects keys and control names that it does not
 * know. Axes refer to buttons by name, so the buttons are read first and each axis is checked
 * against them.
 */
#include "engine/input/input_map.h"

namespace engine::inline input {
namespace {

template <class Control>
Control ReadControl(const Node& node, std::optional<Control> (*parse)(std::string_view)) {
    const std::optional<Control> control = parse(node.Text());
    // `Fail` must not return, as the optional is dereferenced right after it.
    if (!control) node.Fail("there is no control named '{}'", node.Text());
    return *control;
}

InputMap::Button ReadButton(const Node& node) {
    node.AllowOnly({"keys", "pad"});
    InputMap::Button button;
    for (const Node& key : node.Optional("keys").RequireList()) button.keys.push_back(ReadControl(key, ParseKey));
    for (const Node& pad : node.Optional("pad").RequireList()) button.pad.push_back(ReadControl(pad, ParsePadControl));
    return button;
}

InputMap::Axis ReadAxis(const Node& node, const InputMap& map) {
    node.AllowOnly({"negative", "positive", "pad", "scale", "mouse"});
    const auto button = [&](std::string_view end) {
        const Node* name = node.Find(end);
        // Either end may be left out; only a name that is given has to exist among the buttons.
        if (name && !map.buttons.contains(name->Text())) name->Fail("there is no button named '{}'", name->Text());
        return name ? name->Text() : "";
    };
    const Node* pad = node.Find("pad");
    return {.negative = button("negative"),
            .positive = button("positive"),
            .pad = pad ? std::optional(ReadControl(*pad, ParsePadControl)) : std::nullopt,
            .scale = node.Get("scale", 1.0f),
            .mouse = node.Get("mouse", Vec2(0))};
}

}

InputMap InputMap::Read(const Node& node) {
    node.AllowOnly({"deadZone", "buttons", "axes"});
    InputMap map;
    map.deadZone = node.Get("deadZone", 0.0f);
    // At 1 `PastDeadZone` would divide by zero, while 0 simply turns the dead zone off.
    if (map.deadZone < 0 || map.deadZone >= 1) node["deadZone"].Fail("the dead zone must be from 0 to below 1");
    for (const Node& button : node.Optional("buttons").RequireMap()) map.buttons[button.Key()] = ReadButton(button);
    // Needs the finished `map.buttons`, so this loop cannot move above the one before it.
    for (const Node& axis : node.Optional("axes").RequireMap()) map.axes[axis.Key()] = ReadAxis(axis, map);
    return map;
}

}
