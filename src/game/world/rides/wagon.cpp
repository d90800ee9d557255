/*
 * Lists nothing of its own: `Wagon` is described by `Vehicle` alone.
 */
#include "game/world/rides/wagon.h"

#include "engine/scene/type.h"

namespace game::inline world {

void Wagon::Describe(Type<Wagon>& type) {
    type.Extends<Vehicle>();
}

}
