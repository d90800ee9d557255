#include "game/world/props/random_rotate.h"

#include "engine/scene/type.h"

namespace game::inline world {

void randomRotate::Describe(Type<randomRotate>& type) {
    type.Field("x", &randomRotate::x).Field("y", &randomRotate::y).Field("z", &randomRotate::z);
}

// By the frame, as decorations have always turned.
void randomRotate::OnFrame() {
    Owner().SetLocalRotation(Owner().LocalRotation() * FromEuler({x, y, z}));
}

}
