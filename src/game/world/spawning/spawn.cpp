/*
 * Tests the corners of a flat square with a physics sphere, and grows and lifts the square until a
 * corner passes or the passes run out.
 */
#include "game/world/spawning/spawn.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

constexpr int kPasses = 7;
/// Each pass after the first widens the square by this much and raises it by this much.
constexpr float kGrowth = 0.3f;
constexpr float kRise = 0.1f;

}

std::array<Vec3, 4> Spawn::GetArrayOfBoundsAtCenterY(const Bounds& box) {
    const Vec3 middle = box.Center();
    return {{{box.min.x, middle.y, box.max.z},
             {box.max.x, middle.y, box.max.z},
             {box.min.x, middle.y, box.min.z},
             {box.max.x, middle.y, box.min.z}}};
}

bool Spawn::IsEmptySpaceAt(Vec3 position, float radius) const {
    const auto touched = Use<Physics>().OverlapSphere(position, radius, {.triggers = true});
    // Touching nothing at all passes too, so a spot in mid-air counts as free.
    return std::ranges::all_of(touched, [](const Collider* other) { return other->Owner().HasTag("podlaha"); });
}

Vec3 Spawn::GetEmptySpace(Vec3 center, float areaSize, float radius) const {
    Bounds box{center - Vec3(areaSize / 2, 0, areaSize / 2), center + Vec3(areaSize / 2, 0, areaSize / 2)};
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Vec3& corner : GetArrayOfBoundsAtCenterY(box)) {
            if (IsEmptySpaceAt(corner, radius)) return corner;
        }
        // Both ends rise together, so the box stays flat. From 1 metre across, the seventh and
        // last pass is 2.8 across and 0.6 higher.
        box.min += Vec3(-kGrowth / 2, kRise, -kGrowth / 2);
        box.max += Vec3(kGrowth / 2, kRise, kGrowth / 2);
    }
    return center;
}

}
