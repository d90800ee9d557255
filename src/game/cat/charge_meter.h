#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Shows its object's slider only while that has a charge to show.
class ChargeMeter : public Component {
private:
    void OnLateFrame() override;
};

}
