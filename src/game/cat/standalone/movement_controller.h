#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Drives the character controller of its parent like a car: the stick is the throttle and the steering wheel.
class MovementController : public Component {
public:
    static void Describe(Type<MovementController>& type);

private:
    void OnFrame() override;
    void Throttle(float input);

    /// Cat: the model that is turned and animated.
    Ref<Object> kocka;
    float speed = 0;
};

}
