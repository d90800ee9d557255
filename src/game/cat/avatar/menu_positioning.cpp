/*
 * Gives each registered avatar the same local position, rotation and scale. An avatar added after
 * a call to Set stays where it is until the next one.
 */
#include "game/cat/avatar/menu_positioning.h"

#include "engine/scene/type.h"

namespace game::inline cat {

void MenuPositioning::Describe(Type<MenuPositioning>& type) {
    type.Field("position", &MenuPositioning::position)
        .Field("rotation", &MenuPositioning::rotation)
        .Field("scale", &MenuPositioning::scale)
        .Method("Set", &MenuPositioning::Set);
}

void MenuPositioning::Set() {
    for (const Ref<Object>& instance : instances) instance->SetLocal(position, rotation, scale);
}

}
