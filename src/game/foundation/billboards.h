#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// From two seconds into a level, faces the way that the camera does. It turns a container that it puts round its
/// object, so the object's own rotation still counts.
class Billboard : public Component {
private:
    void OnStart() override;
    void OnFrame() override;
    void Initialize();

    Ref<Object> cameraRig;
    Ref<Object> myContainer;
};

/// Flat foliage: turns about the vertical towards the camera, and is not drawn while behind it.
class BillboardLaub : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Object> mainCamTransform;
};

}
