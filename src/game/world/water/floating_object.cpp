#include "game/world/water/floating_object.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// What water does to its speed and spin, a second.
constexpr float kWaterDrag = 0.5f;
/// From a little above its origin, the water counts as touched this far below it.
constexpr float kLookAbove = 0.05f;
constexpr float kTouching = 0.02f;

}

void FloatingObject::Describe(Type<FloatingObject>& type) {
    type.Field("liquidLevelAdjustment", &FloatingObject::liquidLevelAdjustment)
        .Field("floatTreshold", &FloatingObject::floatTreshold)
        .Field("liquidDensity", &FloatingObject::liquidDensity)
        .Field("forceDown", &FloatingObject::forceDown)
        .Field("liquidLevel", &FloatingObject::liquidLevel)
        .Field("didHitWater", &FloatingObject::didHitWater);
}

void FloatingObject::OnStart() {
    // One put on water starts out asleep in touch with it, and so never hits it.
    const Filter water{.ignore = &Owner(),
                       .accept = [](const Collider& collider) { return collider.Owner().HasTag("Water"); }};
    const Vec3 above = Owner().Position() + kUp * kLookAbove;
    if (const auto surface = Use<Physics>().Raycast(above, -kUp, kLookAbove + kTouching, water)) {
        isEntering = true;
        Run(EnterWater(surface->point.y, &surface->collider->Owner()));
    }
}

void FloatingObject::OnContact(const Contact& contact) {
    if (didHitWater || isEntering || !contact.other.Owner().HasTag("Water")) return;
    isEntering = true;
    Run(EnterWater(contact.point.y, &contact.other.Owner()));
}

Routine FloatingObject::EnterWater(float surface, Ref<Object> water) {
    co_await FrameEnd();
    liquidLevel = surface;
    // It sinks into the water's collider, to be held up by the push alone.
    if (water) {
        for (Collider* own : Owner().GetAllInChildren<Collider>()) {
            if (own->trigger) continue;
            for (Collider* wet : water->GetAllInChildren<Collider>()) Use<Physics>().IgnoreCollision(*own, *wet);
        }
    }
    body = Get<Body>();
    if (body) {
        body->drag = body->angularDrag = kWaterDrag;
        body->WakeUp();
    }
    didHitWater = true;
}

void FloatingObject::OnPhysicsStep() {
    if (!didHitWater || !body) return;
    forceFactor = 1 - (Owner().Position().y - (liquidLevel + liquidLevelAdjustment)) / floatTreshold;
    if (forceFactor <= 0) return;
    floatForce =
        -kGravity * body->mass * (forceFactor - body->Velocity().y * liquidDensity) + kUp * -body->mass * forceDown;
    body->AddForce(floatForce);
}

}
