#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// Paper or cloth that a flame scorches: a few seconds after a burning candle comes to it, it shows its burnt look.
class BurnEffect : public Component {
public:
    static void Describe(Type<BurnEffect>& type);

    void BurnEffectevent();

private:
    void OnTriggerEnter(Collider& other) override;

    Asset<Material> burnMat;
};

}
