#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Lets the player turn the menu's cat by dragging, unless another scene is open on top.
class RotateWithMouse : public Component {
public:
    static void Describe(Type<RotateWithMouse>& type);

private:
    void OnFrame() override;

    /// Degrees for each pixel.
    float rotationSpeed = 1;
    /// Empty between drags.
    std::optional<Vec2> lastPos;
};

}
