/*
 * Stores an object's place relative to its parent and derives its world place from that. World
 * setters convert to local values first. A change marks the object and all below it stale, and
 * Place then rebuilds the cache from the parent's.
 */
#include "engine/scene/object.h"

namespace engine::inline scene {

void Object::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
    // Setting the same place again ends here, so it does not make the cached places below stale.
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    MarkMoved();
}

void Object::SetPosition(Vec3 value) {
    const Vec3 local = Parent() ? parent->ToLocal(value) : value;
    // Below a parent that is scaled to nothing, there is no such place.
    if (IsFinite(local)) SetLocalPosition(local);
}

void Object::SetRotation(Quat value) {
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(parent->Rotation()) * value : value));
}

const Object::WorldPlace& Object::Place() const {
    place = {Compose(localPosition, localRotation, localScale), localRotation, localScale, place.count + 1, false};
    if (Parent()) {
        const WorldPlace& above = parent->Placed();
        place.matrix = above.matrix * place.matrix;
        place.rotation = above.rotation * localRotation;
        place.scale *= above.scale;
    }
    return place;
}

void Object::MarkMoved() {
    // Whatever lies below a stale object is stale already.
    if (place.stale) return;
    place.stale = true;
    for (const auto& child : children) child->MarkMoved();
}

}
