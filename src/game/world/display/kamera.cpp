#include "game/world/display/kamera.h"

#include "engine/camera/camera_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"
#include "game/foundation/scene_names.h"

namespace game::inline world {
namespace {

constexpr std::string_view kShelvesTag = "regaly";
constexpr float kNearestAmongShelves = 0.35f;
/// Of the ball round the camera that tells whether it is among the shelves.
constexpr float kCameraRadius = 0.05f;
constexpr float kShortest = 1e-5f;

}

void kamera::Describe(Type<kamera>& type) {
    type.Field("minDistance", &kamera::minDistance)
        .Field("maxDistance", &kamera::maxDistance)
        .Field("smooth", &kamera::smooth);
}

void kamera::OnCreate() {
    const Vec3 offset = Owner().LocalPosition();
    if (glm::length(offset) > kShortest) dollyDir = Normalized(offset);
}

void kamera::OnFrame() {
    const Object* parent = Owner().Parent();
    if (!parent || ActiveSceneName() != kMarketLevel) return;
    const float step = Clamp01(Time().delta * smooth);

    const CameraController* rig = parent->Get<CameraController>();
    if (rig && rig->anchor) {
        // The rig stands where its arm ends; the dolly slides the camera back along that arm towards the cat.
        const Vec3 pivot = parent->ToLocal(rig->anchor->Position());
        const float arm = glm::length(pivot);
        if (arm < kShortest) return;
        const Vec3 outwards = -pivot / arm;
        const float distance = std::min(Reach(rig->anchor->Position(), parent->Rotation() * outwards), arm);
        Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), pivot + outwards * distance, step));
        return;
    }
    const Vec3 line = parent->ToWorld(dollyDir * maxDistance) - parent->Position();
    const float distance = Reach(parent->Position(), Normalized(line));
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), dollyDir * distance, step));
}

float kamera::Reach(Vec3 pivot, Vec3 direction) const {
    const float nearest = AmongShelves() ? kNearestAmongShelves : minDistance;
    // As for the rig's own arm, neither the cat nor the people and creatures that pass are in the way.
    const Filter filter{
        .layers =
            LayerMask{}.Without(Layer::Named("hrac")).Without(Layer::Named("People")).Without(Layer::Named("Prey")),
        .ignore = Owner().Parent()};
    const auto hit = Use<Physics>().Raycast(pivot, direction, maxDistance, filter);
    return hit ? glm::clamp(hit->distance, nearest, maxDistance) : maxDistance;
}

bool kamera::AmongShelves() const {
    const Filter volumes{.triggers = true};
    for (const Collider* volume : Use<Physics>().OverlapSphere(Owner().Position(), kCameraRadius, volumes)) {
        if (volume->Owner().HasTag(kShelvesTag)) return true;
    }
    return false;
}

}
