#pragma once

#include "engine/scene/component.h"

namespace engine::inline render {

/// A box that says what can be seen from where. It is taken along the world's axes.
class SightBox : public Component {
public:
    static void Describe(Type<SightBox>& type);

    Bounds WorldBounds() const;

private:
    Vec3 center{0};
    Vec3 size{1};
};

/// The inside of a closed room, from wall to wall. What is in it is drawn only from within it or through a `Portal`.
class Room : public SightBox {
public:
    static void Describe(Type<Room>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A thin box that fills a doorway or a window. It joins the rooms on its two sides, or a room and the outdoors.
class Portal : public SightBox {
public:
    static void Describe(Type<Portal>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
