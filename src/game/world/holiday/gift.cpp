/*
 * Names the gift's two objects for the type table, nothing more.
 */
#include "game/world/holiday/gift.h"

#include "engine/scene/type.h"

namespace game::inline world {

void Vanoce::Describe(Type<Vanoce>& type) {
    type.Field("rozbity", &Vanoce::rozbity).Field("mr", &Vanoce::mr);
}

}
