#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Keeps the object that the camera rig looks at where its target is.
class CameraAnchor : public Component {
public:
    Object* Target() const { return target; }
    void Set(Object& followed) {
        target = followed;
        OnLateFrame();
    }

private:
    void OnLateFrame() override {
        if (target) Owner().SetPosition(target->Position());
    }

    Ref<Object> target;
};

}
