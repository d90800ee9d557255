/*
 * Frees a kinematic body the first time a collider enters its trigger after a short arming delay.
 * OnCreate gathers the body and colliders and starts that delay.
 */
#include "game/world/props/start_as_kinematic.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// What settles as the level loads must not wake it.
constexpr float kArmAfter = 1.5f;

}

void StartAsKinematic::Describe(Type<StartAsKinematic>& type) {
    type.Field("rb", &StartAsKinematic::rb)
        .Field("colliders", &StartAsKinematic::colliders)
        .Field("isInitialized", &StartAsKinematic::isInitialized);
}

void StartAsKinematic::OnCreate() {
    rb = Get<Body>();
    // The list is also a described field, so it is emptied before it is filled.
    colliders.clear();
    for (Collider* collider : Owner().GetAll<Collider>()) colliders.emplace_back(collider);
    // A missing trigger is only logged, and the setup goes on.
    if (std::ranges::none_of(colliders, [](const Ref<Collider>& collider) { return collider->trigger; })) {
        LogError("{} trigger collider is missing", Owner().Name());
    }
    After(kArmAfter, [this] { isInitialized = true; });
}

void StartAsKinematic::OnTriggerEnter(Collider&) {
    if (isInitialized && rb && rb->kinematic) rb->kinematic = false;
}

}
