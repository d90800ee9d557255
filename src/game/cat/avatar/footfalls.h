#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// The patter of paws. The gaits share one animation state with standing, so its events alone cannot tell.
class Footfalls : public Component {
public:
    static void Describe(Type<Footfalls>& type);

private:
    void Footfall();

    std::string takes = "sounds/pet/step";
};

}
