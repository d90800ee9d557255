/*
 * Execute swings the rod and schedules SpawnFish, which makes the fish at the spawn point.
 */
#include "game/world/interactives/fishing_rod.h"

#include "engine/animation/animator.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// The line comes up out of the water this long after the rod swings.
constexpr float kLanding = 1.5f;

}

void FishingRod::Describe(Type<FishingRod>& type) {
    type.Field("fishPath", &FishingRod::fishPath)
        .Field("fishSpawnPoint", &FishingRod::fishSpawnPoint)
        .Method("Execute", &FishingRod::Execute)
        .Method("SpawnFish", &FishingRod::SpawnFish);
}

void FishingRod::OnCreate() {
    animator = Get<Animator>();
}

void FishingRod::Execute() {
    if (animator) animator->SetTrigger("UpDown");
    // Each call schedules its own landing: casts at 0 and 1 seconds land at 1.5 and 2.5.
    After(kLanding, &FishingRod::SpawnFish);
}

void FishingRod::SpawnFish() {
    if (!fishPath || !fishSpawnPoint) {
        // The exchange yields false the first time only, so later casts fail without another
        // report.
        if (!std::exchange(toldNoFish, true)) Report("It has no fish to land, or nowhere to land it.");
        return;
    }
    Instantiate(fishPath, {.position = fishSpawnPoint->Position(), .rotation = kNoRotation});
}

}
