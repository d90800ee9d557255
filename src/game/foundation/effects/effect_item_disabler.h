#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Switches an effect off a while after it was switched on, which frees it for its pool.
class EffectItemDisabler : public Component {
public:
    static void Describe(Type<EffectItemDisabler>& type);

private:
    void OnEnable() override { Run(Disable()); }
    Routine Disable();

    float delay = 3;
};

}
