/*
 * Starts the cat in a level and runs its frame. A scene load decides whether it may start, and a
 * routine gathers the references before isInitialized lets frames through. A frame reads the
 * sticks, ends idling if the player acts, then goes through input, motion, animator and camera
 * pitch; water, state and idling are checked every fifth frame. Pauses and jumps come in from
 * outside and act on the same flags.
 */
#include "game/cat/movement/cat_movement.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera_controller.h"
#include "engine/camera/camera_input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "game/cat/camera/camera_anchor.h"
#include "game/cat/camera/orvel_camera_transitions.h"
#include "game/cat/kockaskript.h"
#include "game/cat/stamina.h"
#include "game/cat/velocity.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"

namespace game::inline cat {
namespace {

constexpr int kFramesBetweenChecks = 5;
constexpr float kLeastInput = 0.1f;
/// How long after a landing it still counts as in the air.
constexpr float kLandingTime = 0.2f;
constexpr float kPauseSettleTime = 0.5f;

}

void CatMovement::Describe(Type<CatMovement>& type) {
    type.Field("idleAnimationTriggers", &CatMovement::idleAnimationTriggers).Field("CatState", &CatMovement::catState);
}

void CatMovement::OnSceneLoaded(const Scene& loaded, LoadMode mode) {
    // A scene added to the running level leaves the cat as it is.
    if (mode == LoadMode::Additive) return;
    canStart = IsLevelScene(loaded.Name());
    if (!canStart) isInitialized = false;
}

void CatMovement::OnStart() {
    if (!canStart) return;
    // StartInMatch has to come before this, or a cat outside single player is switched off here.
    if (IsSinglePlayer() || inMatch) {
        Run(InitializeOnStart());
    } else {
        SetEnabled(false);
    }
}

Routine CatMovement::InitializeOnStart() {
    co_await FrameEnd();
    avatar = Owner().Parent();
    characterController = avatar->Get<CharacterController>();
    animator = Get<Animator>();
    stamina = Get<Stamina>();
    script = Get<kockaskript>();
    velocity = Get<Velocity>();

    cameraRig = FindByTag("CameraRig");
    const Ref controller = cameraRig->Get<CameraController>();
    cameraAnchor = controller->anchor->Get<CameraAnchor>();
    inputSource = cameraRig->GetInChildren<CameraInput>();
    cameraTransitions = cameraRig->Get<OrvelCameraTransitions>();
    yawPitchMotor = controller->Orbit();
    pitch = {yawPitchMotor->pitch, yawPitchMotor->minPitch, yawPitchMotor->maxPitch};

    SetUpWater();
    cameraAnchor->Set(*avatar);
    // Set only after the references, which OnFrame and OnPause use without checking them, and
    // before the controller is told, so that a call back into this component is not refused.
    isInitialized = true;
    GameController::Instance()->OnPlayerIsReady();
}

void CatMovement::OnFrame() {
    if (!isInitialized || scene.isCutScene || scene.isTakingDamage) return;
    const Vec4 axes(inputSource->MovementX(), inputSource->MovementY(), inputSource->ViewX(), inputSource->ViewY());
    // One axis past the limit is enough, in either direction, and the view counts too: -0.3 there
    // ends idling, 0.05 does not.
    sticks.isInput = glm::any(glm::greaterThan(glm::abs(axes), Vec4(kLeastInput)));
    if (idle.isAIIdle && (sticks.isInput || IsPunchPressed)) {
        AIStopIdle(false);
    } else if (sticks.isInput) {
        BlendOutOfLanding();
    }

    HandleInput();
    Move();
    UpdateAnimator();
    AlignPitch();
    if (Time().frame % kFramesBetweenChecks == 0) {
        CheckWater();
        UpdateState();
        if (!water.isInWater && !water.isSkating) ScheduleIdle();
    }
    // Left waiting round a corner, the anchor could only catch up through it.
    if (idle.isAIMove && cameraAnchor->Target() != avatar && IsOutOfSight()) idle.cameraToPlayer = true;
    if (idle.cameraToPlayer) CatchUpCamera();
}

// Cuts a landing short once the player steers, while isInAir still outlasts the touchdown. An
// animator in Grounded or on its way there is left alone, or each frame would restart the blend.
void CatMovement::BlendOutOfLanding() {
    constexpr float kSlow = 1;
    if (!isInAir || !characterController->IsGrounded() || velocity->Get() >= kSlow) return;
    if (water.isSwimming || IsInPunch || script->IsJumping()) return;
    if (animator->CurrentState().tag == "Grounded" || animator->NextState().tag == "Grounded") return;
    animator->CrossFade("Grounded", kCrossFadeToDefaultStateDuration / 2);
}

void CatMovement::UpdateState() {
    using enum CatMovementStates;
    // The limits themselves count as walking: a pace of 1 or 2.2 gives Walk, 2.3 Run and 0.9 Idle.
    const float pace = GetMovementSpeed();
    const auto state = !characterController->IsGrounded() ? Jump
                       : pace > kRunPace                  ? Run
                       : pace < kWalkPace                 ? Idle
                                                          : Walk;
    if (state == catState) return;
    // The state is read again when the time is up, so a cat that is off the ground once more by
    // then still counts as in the air.
    if (catState == Jump) After(kLandingTime, [this] { isInAir = catState == Jump; });
    catState = state;
    stamina->OnMovementStateChange(state);
    if (state == Jump) isInAir = true;
}

void CatMovement::OnJumpPressed() {
    if (idle.isAIIdle) AIStopIdle(true);
}

void CatMovement::OnJumpStart() {
    const bool swims = water.isSwimming && !water.isSurfing;
    water.jumpInWater = swims || water.isSurfing;
    animator->SetBool("skok", true);
    animator->Play(swims ? "A_jump_start_water_State" : "A_jump_start");
    if (swims) EndSwimming();
}

void CatMovement::OnPause(bool value) {
    if (!isInitialized) return;
    // A cut-scene's time runs on, and so does its animation.
    if (!scene.isCutScene) RebindAnimator();
    Halt();
    isPause = value;
    // The flags are read when the time is up, so a pause undone after 0.2 seconds does not switch
    // the animation off.
    After(kPauseSettleTime, [this] { gait.canAnimate = !isPause && !water.isSkating; });
}

void CatMovement::RebindAnimator() {
    animator->Rebind();
    // Written back from the flags after the rebind, which is why OnVehicle and OnSlide set theirs
    // before they call this.
    animator->SetBool("Swimming", water.isSwimming);
    animator->SetBool("IsOnWater", water.isInWater);
    animator->SetBool("Riding", scene.isBoarded || water.isSkating);
    animator->SetBool("Sliding", scene.isSliding);
    animator->SetBool("skok", script->IsJumping());
    IsInPunch = false;
}

}
