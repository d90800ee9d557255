/*
 * Charges, launches and lands the cat's jump, and works out its vertical speed. zacatekSkok
 * gathers the charge in silaSkoku, and skok turns it into a launch speed kept in jumpSpeedNew.
 * LandOrLaunch copies that to verticalSpeed on a grounded frame; OnFrame calls it after
 * ApplyGravity, so the launch replaces the speed that pins a standing cat down. Jumptimer tells
 * the two grounded cases of a jump apart: while it runs the cat is taking off, afterwards it has
 * landed.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/utilities.h"

namespace game::inline cat {
namespace {

constexpr float kChargeRate = 1.2f;
constexpr float kFullestChargeInWater = 0.3f;
/// A jump cannot land sooner than this.
constexpr float kLaunchTime = 0.2f;
constexpr float kGravityFactor = 1.2f;
/// Keeps a grounded cat on slopes and stairs.
constexpr float kGroundedSpeed = -2;

constexpr float kSlopeLimitDefault = 65;
constexpr float kSlopeLimitForPushing = 10;
constexpr float kResetSlopeDelay = 2;

/// What a charge adds to the launch speed. The market and the office have low ceilings.
float LaunchBonus(float charge) {
    const bool cramped = ActiveSceneName() == kMarketLevel || ActiveSceneName() == kOfficeLevel;
    // A full charge adds 6 in a cramped level and 7.2 elsewhere; a mere tap still adds about 1 or
    // 2.
    return cramped ? 1 + charge * 5 : 2 + charge * 5.2f;
}

}

void kockaskript::zacatekSkok() {
    if (jump.trampoline || jump.skokk || rides.isJumpingOutOfCarousel || !controller->IsGrounded()) return;
    catMovement->OnJumpPressed();
    // Expects one call per frame while the charge builds. At 1.2 a second it is full after some
    // 0.83 s, and the cat then jumps by itself.
    SetSkokSlider(jump.silaSkoku + Time().delta * kChargeRate);
    if (jump.silaSkoku >= 1) skok();
}

void kockaskript::skok() {
    // Seated on a carousel, a jump takes the cat off it, whether let go of or charged in full.
    if (rides.kolotoc && !jump.trampoline) return OnCarouselJumpOff();
    // Read before the slider is reset, since that clears silaSkoku. In water a full charge counts
    // as 0.3, which in a roomy level adds 2 + 0.3 * 5.2 = 3.56.
    const float charge = std::min(jump.silaSkoku, catMovement->IsInWater() ? kFullestChargeInWater : 1);
    SetSkokSlider(0);
    if (jump.trampoline || jump.skokk) return;
    jump.lastJumpValue = charge;
    jump.skokk = true;
    jump.Jumptimer.Run(kLaunchTime);
    // Adds to the base speed that skok3 restored at the last landing. The skokk check above keeps
    // a second bonus from piling on in mid-air.
    jump.jumpSpeedNew += LaunchBonus(charge);
    catMovement->OnJumpStart();
    Owner().Send("NotifyJumpStart");
}

void kockaskript::skok3() {
    jump.skokk = false;
    jump.jumpForcedDown = false;
    jump.jumpSpeedNew = Jump::kBaseSpeed;
    Owner().Send("OnJumpEnd");
    Owner().Send("NotifyJumpEnd");
}

void kockaskript::ResetJumpValues() {
    animator->SetBool("skok", false);
    skok3();
}

void kockaskript::SetSkokSlider(float value) {
    jump.silaSkoku = value;
    if (jumpButtonImage) jumpButtonImage->fillAmount = value;
    if (SliderSkok) SliderSkok->value = value;
}

void kockaskript::ApplyGravity() {
    const float pull = kGravityFactor * gravity * Time().delta;
    const CollisionFlags touched = controller->Flags();
    if (touched.below && !jump.Jumptimer.InProgress() && !jump.trampoline) {
        // Standing must not gather speed, or a cat stepping off an edge would start its fall with
        // all of it.
        jump.verticalSpeed = kGroundedSpeed;
    } else {
        jump.verticalSpeed -= pull;
    }

    // The flag lets one bump against a ceiling end the launch window once. From the next call on a
    // second pull is taken off, so the cat drops with double gravity until LandOrLaunch clears the
    // flag on the ground.
    if (touched.above && !touched.below && !touched.sides && !jump.jumpForcedDown) {
        jump.Jumptimer.FakeDone(0);
        jump.jumpForcedDown = true;
    } else if (jump.jumpForcedDown) {
        jump.verticalSpeed -= pull;
    }
}

void kockaskript::LandOrLaunch() {
    if (!controller->IsGrounded()) return;
    const bool launching = jump.Jumptimer.InProgress();
    if (!launching) jump.jumpForcedDown = false;
    if (jump.skokk && !launching) {
        // Landing on a trampoline must not cost the speed that it has just given.
        const float bounceSpeed = jump.jumpSpeedNew;
        ResetJumpValues();
        if (jump.trampoline) jump.jumpSpeedNew = bounceSpeed;
    }
    if (jump.trampoline) animator->SetBool("skok", false);
    // During the launch window a jumping cat gets its speed again on each grounded frame. On a
    // trampoline, a cat outside that window is thrown up at each touch without any press.
    if (jump.skokk || (jump.trampoline && !launching)) jump.verticalSpeed = jump.jumpSpeedNew;
}

void kockaskript::ProbeGround() {
    const bool grounded = controller->IsGrounded();
    // The ray starts above the paws, which may be a hair inside the floor.
    const float lift = controller->radius;
    const auto ground = Use<Physics>().Raycast(Owner().Position() + kUp * lift, -kUp, kInfinity, {.ignore = parentObj});
    animator->SetFloat("JumpDirection", ground ? jump.verticalSpeed : -1);
    // The lift is taken off again to give the height of the paws: with a radius of 0.2, a hit at
    // 0.7 yields 0.5.
    animator->SetFloat("JumpValue", ground && !grounded ? ground->distance - lift : 0);

    if (grounded) {
        jump.isFreeFall = false;
    } else if (!jump.skokk && !catMovement->IsSliding() && !jump.isFreeFall) {
        // Remembered until the cat is grounded, so that one fall fires the trigger once.
        jump.isFreeFall = true;
        animator->SetTrigger("FreeFall");
    }
}

void kockaskript::OnTrampolineEnter(const Object& trampoline) {
    jump.lastTrampolineY = trampoline.Position().y;
    jump.jumpSpeedNew = static_cast<float>(Utilities::RandomInt(15, 25));
    jump.trampoline = true;
    animator->SetBool("Trampoline", true);
    if (AudioSource* sound = trampoline.Get<AudioSource>()) sound->Play();
}

void kockaskript::OnTrampolineExit() {
    // An exit without an entry must not reset jumpSpeedNew, which may hold the speed of an
    // ordinary jump.
    if (!std::exchange(jump.trampoline, false)) return;
    jump.jumpSpeedNew = Jump::kBaseSpeed;
    animator->SetBool("Trampoline", false);
    animator->SetBool("skok", false);
}

void kockaskript::OnCollisionToMovable() {
    // isSlopeDefault doubles as a latch: contacts during the two seconds neither prolong the low
    // limit nor queue another reset.
    if (!controller || !std::exchange(jump.isSlopeDefault, false)) return;
    controller->slopeLimit = kSlopeLimitForPushing;
    After(kResetSlopeDelay, &kockaskript::SetSlopeLimitToDefault);
}

void kockaskript::SetSlopeLimitToDefault() {
    controller->slopeLimit = kSlopeLimitDefault;
    jump.isSlopeDefault = true;
}

}
