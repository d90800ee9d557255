/*
 * Looks for tagged water with a ray down through the middle of the body's colliders in each
 * physics step, and turns the depth found into lift, drag and spin damping. Enter first stops
 * collisions with newly met water, so that the body can sink into it.
 */
#include "engine/physics/buoyancy.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace engine::inline physics {
namespace {

/// How far above its top the surface is looked for.
constexpr float kLookAbove = 0.5f;
/// It lets itself into the water this near the surface, before resting on it.
constexpr float kNearSurface = 0.01f;

}

void Buoyancy::Describe(Type<Buoyancy>& type) {
    type.Field("waterTag", &Buoyancy::waterTag)
        .Field("height", &Buoyancy::height)
        .Field("lift", &Buoyancy::lift)
        .Field("waterDrag", &Buoyancy::waterDrag)
        .Field("settle", &Buoyancy::settle)
        .Field("waterAngularDrag", &Buoyancy::waterAngularDrag);
}

void Buoyancy::OnPhysicsStep() {
    // Cleared first, so that each early return below reports the body as out of the water.
    submerged = 0;
    Body* body = Get<Body>();
    if (!body || body->kinematic) return;
    Bounds bounds;
    for (const Collider* own : Owner().GetAllInChildren<Collider>()) {
        // A child collider may belong to another body, which must not count towards this one's
        // size.
        if (!own->trigger && own->AttachedBody() == body) bounds.Add(own->WorldBounds());
    }
    if (bounds.IsEmpty()) return;

    const Vec3 above(bounds.Center().x, bounds.max.y + kLookAbove, bounds.Center().z);
    const Filter waters{.ignore = &Owner(),
                        .accept = [this](const Collider& collider) { return collider.Owner().HasTag(waterTag); }};
    const auto surface = Use<Physics>().Raycast(above, -kUp, bounds.Size().y + kLookAbove + kNearSurface, waters);
    if (!surface) return;
    // `water` outlasts leaving the surface, so bobbing back into the same collider does not repeat
    // Enter.
    if (surface->collider != water.Get()) Enter(*surface->collider);

    // With a height of 0.1, a surface 0.05 above the bottom gives 0.5; a lift of 2 then exactly
    // cancels gravity.
    submerged = Clamp01((surface->point.y - bounds.min.y) / std::max(height, 0.001f));
    if (submerged <= 0) return;
    body->WakeUp();
    body->AddForce(kUp * -kGravity.y * lift * submerged, ForceMode::Acceleration);
    const Vec3 velocity = body->Velocity();
    const Vec3 across(velocity.x, 0, velocity.z);
    body->AddForce(-(across * waterDrag + kUp * velocity.y * settle) * submerged, ForceMode::Acceleration);
    body->AddTorque(-body->AngularVelocity() * waterAngularDrag * submerged, ForceMode::Acceleration);
}

void Buoyancy::Enter(Collider& found) {
    water = &found;
    for (Collider* own : Owner().GetAllInChildren<Collider>()) {
        if (!own->trigger) Use<Physics>().IgnoreCollision(*own, found);
    }
}

}
