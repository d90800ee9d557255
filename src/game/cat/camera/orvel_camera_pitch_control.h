#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Brings the rig nearer while it looks up, where it would otherwise run into the floor.
class OrvelCameraPitchControl : public Component {
private:
    void OnFrame() override;

    bool isUp = false;
};

}
