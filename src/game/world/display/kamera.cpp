#include "game/world/display/kamera.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"
#include "game/foundation/scene_names.h"

namespace game::inline world {
namespace {

constexpr std::string_view kShelvesTag = "regaly";
constexpr float kNearestAmongShelves = 0.35f;
constexpr float kNearestInTheOpen = 0.55f;

}

void kamera::Describe(Type<kamera>& type) {
    type.Field("minDistance", &kamera::minDistance)
        .Field("maxDistance", &kamera::maxDistance)
        .Field("smooth", &kamera::smooth);
}

void kamera::OnCreate() {
    dollyDir = Normalized(Owner().LocalPosition());
}

void kamera::OnFrame() {
    const Object* parent = Owner().Parent();
    if (!parent || ActiveSceneName() != kMarketLevel) return;
    const Vec3 line = parent->ToWorld(dollyDir * maxDistance) - parent->Position();
    const auto hit =
        Use<Physics>().Raycast(parent->Position(), Normalized(line), glm::length(line), {.ignore = parent});
    const float distance = hit ? glm::clamp(hit->distance, minDistance, maxDistance) : maxDistance;
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), dollyDir * distance, Time().delta * smooth));
}

void kamera::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(kShelvesTag)) minDistance = kNearestAmongShelves;
}

void kamera::OnTriggerLeave(Collider& other) {
    if (other.Owner().HasTag(kShelvesTag)) minDistance = kNearestInTheOpen;
}

}
