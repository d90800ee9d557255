#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Slides and turns its object by the keys, with no physics: enough to look round a scene that is being built.
class CatMovementBasic : public Component {
public:
    static void Describe(Type<CatMovementBasic>& type);

private:
    void OnFrame() override;
    Vec2 ReadInput() const;

    Ref<Object> camera;
    bool useGamepad = false;
    bool movementRelative = true;
    float movementSpeed = 3;
    bool rotationEnabled = true;
    /// Faces the way that it is steered, as the camera sees it.
    bool rotateToInput = false;
    /// Degrees a second.
    float rotationSpeed = 180;
};

}
