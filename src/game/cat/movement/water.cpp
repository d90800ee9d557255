/*
 * Detects water under the paws and runs swimming, diving and surfing. CheckWater casts a ray down
 * and either starts swimming, marks a skating cat as surfing, or after missed rays calls
 * ExitWater. StartSwimming sets the depth of the dive and launches three routines that raise the
 * cat, tilt it and play its effects; EndSwimming stops them. All of them work through the height
 * of the capsule's center: the higher it is, the deeper the cat sits.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/scene/assets.h"
#include "engine/scene/instantiate.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"

namespace game::inline cat {
namespace {

/// The ray that looks for water runs from this far above the paws to this far below them.
constexpr float kRayAbove = 0.2f;
constexpr float kWaterRayDistance = 0.03f;
constexpr float kWetWithin = 0.05f;
constexpr int kMissesBeforeExit = 3;

/// Water is solid, so the cat sinks into it by raising its capsule, and stands on a board by lowering it.
constexpr float kSwimmingCenter = 0.09f;
constexpr float kBoardCenter = 0;
constexpr float kDivePerCharge = 0.3f;
constexpr float kDeepestDive = 0.7f;

constexpr float kTiltPerDepth = -50;
constexpr float kSurfacedDepth = 0.12f;

// Expects the effect to carry its Particles on its first child.
Particles& ParticlesOf(const Object& effect) {
    return *Ref(effect.Child(0).Get<Particles>());
}

}

// Has to run before anything calls SetCenterHeight, because the center stored here is what the cat
// returns to on land.
void CatMovement::SetUpWater() {
    water.centerDefault = characterController->center;
    water.waterSteps = Use<Assets>().List<Sound>("sfx/WaterSteps/");
    water.splash = Instantiate("vfx/Water/BubblesFX_2Spawn");
    water.bubbles = Instantiate("vfx/Water/BubblesFX_loop2Spawn", {.parent = avatar});
}

void CatMovement::CheckWater() {
    const Vec3 paws = avatar->Position();
    // Started from the paws of a diving cat, the ray would be under the surface and miss it.
    const float above = kRayAbove + std::max(characterController->center.y - water.centerDefault.y, 0.0f);
    const Filter filter{.ignore = avatar,
                        .accept = [](const Collider& other) { return other.Owner().HasTag("Water"); }};
    const auto surface = Use<Physics>().Raycast(paws + kUp * above, -kUp, above + kWaterRayDistance, filter);
    if (!surface) {
        // The count runs 1, 2, 0, and the cat leaves the water when it comes round to 0, so a
        // single missed ray need not end a swim. On dry land ExitWater returns at once.
        water.waterExitingDelay = (water.waterExitingDelay + 1) % kMissesBeforeExit;
        if (water.waterExitingDelay == 0) ExitWater();
        return;
    }

    const float bottomDistance = std::abs(paws.y - surface->point.y);
    // Further from the surface than this, as in a deep dive, nothing changes: the cat neither
    // enters nor leaves.
    if (bottomDistance >= kWetWithin) return;
    // True only on the frame that takes the cat from dry to wet.
    const bool enters = !std::exchange(water.isInWater, true);
    animator->SetBool("IsOnWater", true);
    if (water.isSkating) {
        water.isSurfing = true;
        SetCenterHeight(kBoardCenter);
    } else if (!water.isSwimming && (enters || !script->IsJumping())) {
        // A hop too short to count as leaving the water ends in swimming again, too.
        StartSwimming(surface->point.y, bottomDistance);
    }
}

// CheckWater calls this only while the cat is not swimming, so the routines are not started twice.
// The flag is set before they start, as two of them loop only while it holds.
void CatMovement::StartSwimming(float waterHeight, float bottomDistance) {
    water.isSwimming = true;
    animator->SetBool("Swimming", true);
    Owner().Send("NotifySwimStart");
    const float depth = catState == CatMovementStates::Jump ? script->GetLastJumpValue() * kDivePerCharge : 0;
    // A jump value of 2 dives 0.6, and 3 would give 0.9 but is held to 0.7. Without a jump the
    // depth is bottomDistance, which CheckWater keeps under 0.05, so the lower bound stays below
    // the upper one.
    SetCenterHeight(water.centerDefault.y + std::clamp(depth, bottomDistance, kDeepestDive));
    water.routines = {Run(Rise()), Run(TiltWhileDiving(waterHeight)), Run(SwimmingEffects(waterHeight))};
}

void CatMovement::ExitWater() {
    if (!std::exchange(water.isInWater, false)) return;
    if (!water.jumpInWater) animator->SetBool("IsOnWater", false);
    water.isSurfing = false;
    // Swimming ends before the center is reset, or Rise could go on moving it afterwards.
    if (water.isSwimming) EndSwimming();
    SetCenterHeight(water.isSkating ? kBoardCenter : water.centerDefault.y);
}

void CatMovement::EndSwimming() {
    if (water.isSwimming) Owner().Send("NotifySwimEnd");
    water.isSwimming = false;
    animator->SetBool("Swimming", false);
    // Rise does not look at isSwimming, so stopping it here is what ends it early.
    for (const RoutineId routine : std::exchange(water.routines, {})) Stop(routine);
    Owner().SetLocalRotation(kNoRotation);
    if (water.bubbles) water.bubbles->SetActive(false);
}

void CatMovement::OnSkating(bool value) {
    water.isSkating = water.isSurfing = value;
    // While this is off, UpdateAnimator feeds zeros to the walking blend.
    gait.canAnimate = !value;
    animator->SetBool("Riding", value);
    if (value && water.isSwimming) EndSwimming();
    SetCenterHeight(value ? kBoardCenter : water.centerDefault.y);
}

void CatMovement::SetCenterHeight(float height) {
    characterController->center.y = height;
}

Routine CatMovement::Rise() {
    constexpr float kNearEnough = 0.001f;
    // Taken once, from the depth at the start: a center at 0.7 rises at a rate of 1.6, one at 0.2
    // at 2.6.
    const float rate = (1.5f - characterController->center.y) * 2;
    while (characterController->center.y > kSwimmingCenter + kNearEnough) {
        SetCenterHeight(Lerp(characterController->center.y, kSwimmingCenter, Time().delta * rate));
        co_await NextFrame();
    }
    // The loop only comes near the target, so the last step is set exactly.
    SetCenterHeight(kSwimmingCenter);
}

/// Nose down while it sinks and nose up while it rises, the more the deeper it is; level again at the surface.
Routine CatMovement::TiltWhileDiving(float waterHeight) {
    constexpr float kTiltRate = 10;
    float previousDepth = 0;
    while (water.isSwimming) {
        const float depth = std::max(waterHeight - avatar->Position().y, 0.0f);
        const bool rising = depth <= std::exchange(previousDepth, depth);
        // At a depth of 0.4 the tilt is 20 degrees while sinking and -20 while rising. Above 0.12
        // on the way up it is 0.
        const float tilt = rising && depth < kSurfacedDepth ? 0 : depth * kTiltPerDepth * (rising ? 1 : -1);
        const Quat wanted = AngleAxis(tilt, kRight);
        Owner().SetLocalRotation(glm::slerp(Owner().LocalRotation(), wanted, Clamp01(Time().delta * kTiltRate)));
        co_await NextFrame();
    }
}

Routine CatMovement::SwimmingEffects(float waterHeight) {
    constexpr float kShortestStroke = 0.35f;
    const auto effort = [this] { return std::max(std::abs(gait.forwardAmount), std::abs(gait.turnAmount)); };
    if (water.splash) {
        water.splash->SetPosition({avatar->Position().x, waterHeight, avatar->Position().z});
        ParticlesOf(*water.splash).Play();
    }
    while (water.isSwimming) {
        // A cat at rest waits 1.35 seconds between strokes and one at full effort 0.35. The turn
        // is in radians and can exceed 1, hence the floor at 0.
        co_await Seconds(std::max(1 - effort(), 0.0f) + kShortestStroke);
        if (!water.waterSteps.empty()) {
            Get<AudioSource>()->PlayOneShot(Use<Random>().Pick(water.waterSteps), effort() < 0.1f ? 0.1f : 0.5f);
        }
        if (water.bubbles && characterController->IsGrounded()) {
            water.bubbles->SetActive(true);
            if (!ParticlesOf(*water.bubbles).IsPlaying()) ParticlesOf(*water.bubbles).Play();
        }
    }
}

}
