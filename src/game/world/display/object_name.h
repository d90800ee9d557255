#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline render {
class Camera;
}

namespace engine::inline ui {
class Label;
}

namespace game::inline world {

/// A name over something, in single-player: a sign in the world that turns to the camera, or a label on the screen
/// that follows its owner and changes colour when that is near.
class ObjectName : public Component {
public:
    static void Describe(Type<ObjectName>& type);

private:
    void OnStart() override;
    void OnLateFrame() override;
    void FollowOnScreen();

    bool isWorldSpace = true;
    Ref<Object> labelled;
    float offsetY = 0.2f;
    /// When near.
    Color color;

    Ref<Label> text;
    Ref<Camera> camera;
    Color colorDefault;
};

}
