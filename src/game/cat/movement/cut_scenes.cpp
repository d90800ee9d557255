/*
 * Takes the cat out of the player's hands for acted scenes, rides, slides and blows. The first
 * three share isCutScene, which stops OnFrame, while isBoarded and isSliding tell them apart. A
 * blow has a flag of its own, under which the physics step moves the cat instead.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "game/cat/camera/orvel_camera_transitions.h"
#include "game/cat/movement/cat_movement.h"

namespace game::inline cat {
namespace {

constexpr float kDamageTime = 0.5f;
constexpr Vec3 kDamageDrift{0, 0, -0.01f};

}

void CatMovement::BeginCutScene(std::string_view trigger, bool faceCamera) {
    if (!isInitialized) return;
    AIStopIdle(false);
    // Has to follow AIStopIdle, which may have asked for the camera to catch up slowly.
    PinCameraToCat();
    Halt();
    // OnFrame stands still during the scene, so nothing there would bring these down.
    animator->SetFloat("Vertical", 0);
    animator->SetFloat("Horizontal", 0);
    scene.isCutScene = true;
    animator->SetBool("isCutScene", true);
    animator->SetTrigger(trigger);
    if (faceCamera) cameraTransitions->OnCutSceneStart(Owner().Rotation());
}

void CatMovement::EndCutScene(bool resetCamera) {
    if (!isInitialized) return;
    // A scene that ends aboard a vehicle or on a slide leaves the cat held.
    scene.isCutScene = scene.isBoarded || scene.isSliding;
    animator->SetBool("isCutScene", false);
    if (resetCamera) cameraTransitions->OnCutSceneEnd();
}

void CatMovement::OnVehicle(bool key) {
    scene.isBoarded = scene.isCutScene = key;
    animator->SetBool("Riding", key);
    if (!key) return;
    AIStopIdle(true);
    PinCameraToCat();
    EndSwimming();
    Halt();
    RebindAnimator();
}

void CatMovement::OnSlide(bool key) {
    if (scene.isSliding == key) return;
    scene.isSliding = scene.isCutScene = key;
    animator->SetBool("Sliding", key);
    AIStopIdle(true);
    if (key) RebindAnimator();
}

void CatMovement::EnableCameraRig(bool key) {
    cameraRig->SetActive(key);
}

void CatMovement::TakeDamage() {
    if (!isInitialized) return;
    AIStopIdle(false);
    scene.isTakingDamage = true;
    animator->SetTrigger("Hurt");
    After(kDamageTime, [this] { scene.isTakingDamage = false; });
}

void CatMovement::OnPhysicsStep() {
    if (!scene.isTakingDamage || IsHeldStill()) return;
    // The drift adds up from step to step: at 0.02 seconds a step, each adds a fifth of
    // kDamageDrift.
    gait.movement += kDamageDrift * Clamp01(Time().delta * 10);
    // Hit on the way up, it would otherwise go on rising at that speed.
    gait.movement.y = std::min(gait.movement.y, 0.0f);
    characterController->Move(gait.movement);
}

}
