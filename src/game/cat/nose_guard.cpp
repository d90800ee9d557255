/*
 * Draws the skeleton back from a wall ahead of the nose. OnLateFrame measures the gap and shifts
 * the skeleton, and OnFrame undoes the shift on the next frame, so the two work as a pair.
 */
#include "game/cat/nose_guard.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"
#include "game/foundation/game_controller.h"

namespace game::inline cat {
namespace {

constexpr float kNoseRadius = 0.04f;
constexpr float kFurthestRetreat = 0.16f;
/// No faster than the cat runs, so that it seems to stop rather than to recoil.
constexpr float kRetreatSpeed = 1;

}

void NoseGuard::Describe(Type<NoseGuard>& type) {
    type.Field("skeleton", &NoseGuard::skeleton).Field("height", &NoseGuard::height).Field("reach", &NoseGuard::reach);
}

void NoseGuard::OnFrame() {
    // Without this, shifts would add up whenever the animation leaves the skeleton's position
    // alone.
    if (animated) skeleton->SetLocalPosition(*std::exchange(animated, std::nullopt));
}

void NoseGuard::OnLateFrame() {
    if (!GameController::Instance()->IsLevel()) return;
    const Filter scenery{.ignore = Owner().Parent(),
                         .accept = [](const Collider& other) { return !other.AttachedBody(); }};
    const float length = reach - kNoseRadius;
    const Vec3 from = Owner().Position() + kUp * height;
    const auto wall = Use<Physics>().SphereCast(from, kNoseRadius, Owner().Forward(), length, scenery);
    // With the default reach the cast is 0.21 long: a wall met at 0.1 asks for 0.11, and one at 0
    // for the cap of 0.16.
    const float wanted = wall ? std::min(length - wall->distance, kFurthestRetreat) : 0;
    retreat = MoveTowards(retreat, wanted, kRetreatSpeed * Time().delta);
    if (retreat == 0) return;
    animated = skeleton->LocalPosition();
    skeleton->Move(Owner().Forward() * -retreat);
}

}
