#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Throws up a splash when its object falls into water: the faster, the larger. It needs a `Velocity` beside it.
class WaterSplash : public Component {
public:
    static void Describe(Type<WaterSplash>& type);

    void OnContact(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnWaterHit();
    void Execute(Object& effect, float fallingSpeed) const;
    void Unlock() { isLocked = false; }

    float baseSize = 1;
    Vec3 offset{0};
    bool isLocked = false;
};

}
