/*
 * Rooms and portals add themselves to the stage's lists when enabled and erase themselves when
 * disabled, because those lists hold bare pointers.
 */
#include "engine/render/rooms.h"

#include "engine/render/stage.h"
#include "engine/scene/type.h"

namespace engine::inline render {

void SightBox::Describe(Type<SightBox>& type) {
    type.Field("center", &SightBox::center).Field("size", &SightBox::size);
}

Bounds SightBox::WorldBounds() const {
    // The default centre 0 and size 1 span -0.5 to 0.5 in the owner's space.
    return Bounds{center - size / 2.0f, center + size / 2.0f}.Transformed(Owner().Matrix());
}

void Room::Describe(Type<Room>& type) {
    type.Extends<SightBox>();
}

void Room::OnEnable() {
    Use<Stage>().rooms.push_back(this);
}

void Room::OnDisable() {
    std::erase(Use<Stage>().rooms, this);
}

void Portal::Describe(Type<Portal>& type) {
    type.Extends<SightBox>();
}

void Portal::OnEnable() {
    Use<Stage>().portals.push_back(this);
}

void Portal::OnDisable() {
    std::erase(Use<Stage>().portals, this);
}

}
