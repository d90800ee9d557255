/*
 * Ties a collider's place in the simulation to its being enabled: enabling makes the proxy and
 * disabling destroys it. Bounds and reshaping go through that proxy, so on a disabled collider the
 * one gives empty bounds and the other does nothing.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/bullet/space.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace engine::inline physics {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center)
        .Field("trigger", &Collider::trigger)
        .Field("friction", &Collider::friction)
        .Field("bounce", &Collider::bounce);
}

Body* Collider::AttachedBody() const {
    if (IsCharacter()) return nullptr;
    for (const Object* above = &Owner(); above; above = above->Parent()) {
        // A body without a `rigid` is passed over and the search goes on upwards.
        if (Body* body = above->Get<Body>(); body && body->rigid) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    if (!proxy) return {};
    proxy->Follow();
    return proxy->WorldBounds();
}

void Collider::Reshape() {
    if (proxy) proxy->Invalidate();
}

void Collider::OnEnable() {
    proxy = std::make_unique<Proxy>(*Use<Physics>().space, *this);
}

void Collider::OnDisable() {
    proxy.reset();
}

}
