#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/input/controls.h"

#include <map>
#include <string>
#include <vector>

namespace engine::inline input {

/// Which keys and gamepad controls stand behind the named buttons and axes.
struct InputMap {
    struct Button {
        std::vector<Key> keys;
        std::vector<PadControl> pad;
    };

    struct Axis {
        /// Names of the buttons that push the axis to its ends.
        std::string negative, positive;
        std::optional<PadControl> pad;
        /// Multiplies the gamepad's value.
        float scale = 1.0f;
        /// The axis's value for each pixel that the mouse travels right and up.
        Vec2 mouse{0.0f};
    };

    /// Throws `ContentError` on an unknown name.
    static InputMap Read(const Node& node);

    std::map<std::string, Button, std::less<>> buttons;
    std::map<std::string, Axis, std::less<>> axes;
    /// The part of a stick's travel that counts as rest.
    float deadZone = 0.0f;
};

}
