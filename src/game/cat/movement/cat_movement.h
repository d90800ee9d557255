#pragma once

#include "engine/scene/component.h"
#include "game/cat/avatar/animator_callbacks.h"

namespace engine::inline audio {
class Sound;
}
namespace engine::inline camera {
class CameraInput;
class YawPitchMotor;
}
namespace engine::inline physics {
class CharacterController;
}

namespace game::inline cat {

class CameraAnchor;
class kockaskript;
class OrvelCameraTransitions;
class Stamina;
class Velocity;

/// Walks, runs and swims the player's cat relative to the camera, and lets it amuse itself when it is left alone.
/// Each concern has a section below and a file of its own.
class CatMovement : public Component, public IAnimatorNotifiable {
public:
    enum class CatMovementStates { Idle, Walk, Run, Jump };
    friend constexpr auto EnumNames(CatMovementStates) { return std::array{"Idle", "Walk", "Run", "Jump"}; }

    /// Values of the animator's "Vertical" from which the cat walks, above which it runs, and above which it sprints.
    static constexpr float kWalkPace = 1;
    static constexpr float kRunPace = 2.2f;
    static constexpr float kSprintPace = 3;
    static constexpr float kCrossFadeToDefaultStateDuration = 0.15f;

    static void Describe(Type<CatMovement>& type);

    // cat_movement.cpp

    CatMovementStates CatState() const { return catState; }
    void OnPause(bool value);
    void OnJumpPressed();
    void OnJumpStart();
    /// Moves the cat of this game's player in a match, which makes it after its level has loaded.
    void StartInMatch() { canStart = inMatch = true; }
    /// Whether a pause, a cut-scene or a ride keeps it from moving by itself.
    bool IsHeldStill() const { return isPause || scene.isCutScene; }

    // locomotion.cpp

    /// What the animator's "Vertical" is heading for, and what it is now.
    float MovementSpeed() const { return gait.verticalValue; }
    float GetMovementSpeed() const;
    float TurnAmount() const { return gait.turnAmount; }
    /// Brakes from `startDelay` until `resetDelay` seconds from now.
    void ToIdle(float startDelay, float resetDelay);

    // water.cpp

    bool IsInWater() const { return water.isInWater; }
    bool IsSwimming() const { return water.isSwimming; }
    void OnSkating(bool value);

    // idle.cpp

    using IAnimatorNotifiable::OnAnimatorStateEnter;
    void OnAnimatorStateEnter(std::string_view stateName) override;
    bool IsWandering() const { return idle.isAIMove; }

    // cut_scenes.cpp

    void OnFeedingStart() { BeginCutScene("Eating", true); }
    void OnFeedingEnd() { EndCutScene(true); }
    void OnScratchingStart(bool focusCameraAgainstHead) { BeginCutScene("Scratching", focusCameraAgainstHead); }
    void OnScratchingEnd(bool resetCamera) { EndCutScene(resetCamera); }
    void OnWaterOpen(bool facePlayer) { BeginCutScene("WaterOpening", facePlayer); }
    void OnWaterClose() { EndCutScene(true); }
    /// Whether it plays a cut-scene, as opposed to riding something.
    bool IsActing() const { return scene.isCutScene && !scene.isBoarded && !scene.isSliding; }
    bool IsSliding() const { return scene.isSliding; }
    void OnVehicle(bool key);
    void OnCarousel(bool key) { OnVehicle(key); }
    void OnSlide(bool key);
    void EnableCameraRig(bool key);
    /// Knocks it back, out of the player's hands for a moment.
    void TakeDamage();

    /// Kept by the punch.
    bool IsInPunch = false;
    bool IsPunchPressed = false;

private:
    struct Sticks {
        /// Movement and view, past the dead zone.
        Vec2 left{0};
        Vec2 right{0};
        /// When the movement input was last weak, and the bonus for holding it since.
        double lastLeftInputTime = 0;
        float leftInputMultiplier = 0;
        float rightInputMultiplier = 0;
        bool isInput = false;
    };

    struct Gait {
        /// Where it wants to go, at most 1 long.
        Vec3 moveForward{0};
        /// That direction as it sees it: in radians to the right, and how much of it is ahead.
        float turnAmount = 0;
        float forwardAmount = 0;
        /// Its speed, in metres a second.
        float moveSpeedIncrement = 0;
        /// This frame's displacement.
        Vec3 movement{0};
        float verticalValue = 0;
        float verticalSpeedOnInputEnd = 0;
        bool stopToIdle = false;
        bool canAnimate = true;
    };

    struct PitchAlignment {
        float pitchDefault = 0;
        float minPitchDefault = 0;
        float maxPitchDefault = 0;
        /// 1 while the lower limit is being raised, -1 while the upper is being lowered.
        int direction = 0;
    };

    struct Water {
        bool isInWater = false;
        bool isSwimming = false;
        bool isSurfing = false;
        bool isSkating = false;
        /// The last jump started from water.
        bool jumpInWater = false;
        /// Checks that have found none since the last exit.
        int waterExitingDelay = 0;
        Vec3 centerDefault{0};
        /// The rise, the tilt and the effects of the present swim.
        std::vector<RoutineId> routines;
        std::vector<Asset<Sound>> waterSteps;
        Ref<Object> splash;
        Ref<Object> bubbles;
    };

    struct Idle {
        bool isAIIdle = false;
        bool isAIMove = false;
        /// In checks, of which there is one every five frames.
        int idleAnimationDelay = 20;
        int idleAnimationDelayCounter = 0;
        std::string lastTrigger;

        float timer = 0;
        int autoMoveDirection = 1;
        /// The scale of the wander's sideways and forward input.
        Vec2 valueLimit{0};
        /// Holds the camera still during a wander.
        Ref<Object> tempAnchor;
        bool cameraToPlayer = false;
    };

    struct CutScene {
        bool isCutScene = false;
        bool isBoarded = false;
        bool isSliding = false;
        bool isTakingDamage = false;
    };

    // cat_movement.cpp

    void OnSceneLoaded(const Scene& loaded, LoadMode mode) override;
    void OnStart() override;
    void OnDisable() override { isInitialized = false; }
    Routine InitializeOnStart();
    void OnFrame() override;
    void UpdateState();
    void BlendOutOfLanding();
    /// Starts the animator afresh, at a standstill.
    void RebindAnimator();

    // locomotion.cpp

    void HandleInput();
    void Move();
    void UpdateSpeed();
    void UpdateAnimator();
    void AlignPitch();
    void Halt();

    // water.cpp

    void SetUpWater();
    void CheckWater();
    void StartSwimming(float waterHeight, float bottomDistance);
    void ExitWater();
    void EndSwimming();
    void SetCenterHeight(float height);
    Routine Rise();
    Routine TiltWhileDiving(float waterHeight);
    Routine SwimmingEffects(float waterHeight);

    // idle.cpp

    bool CanIdle() const;
    void ScheduleIdle();
    void DecideIdle();
    void StartWander();
    Vec2 WanderInput();
    void AIStopMove();
    void AIStopIdle(bool immediately);
    /// Whether something has come between the waiting camera anchor and the cat.
    bool IsOutOfSight() const;
    void CatchUpCamera();
    void PinCameraToCat();

    // cut_scenes.cpp

    void BeginCutScene(std::string_view trigger, bool faceCamera);
    void EndCutScene(bool resetCamera);
    void OnPhysicsStep() override;

    std::vector<std::string> idleAnimationTriggers{"Idle_Stand",   "Idle_Sit",    "Idle_Lie",   "Idle_LieSide",
                                                   "Idle_LieBack", "Idle_picks",  "Idle_picks", "Idle_smell",
                                                   "Idle_idle",    "Idle_wiggle", "Idle_punch", "Idle_washB",
                                                   "Idle_wash",    "Idle_picks",  "Idle_play",  "Idle_playB"};

    /// The object that moves, above this one.
    Ref<Object> avatar;
    Ref<CharacterController> characterController;
    Ref<Animator> animator;
    Ref<Stamina> stamina;
    Ref<kockaskript> script;
    Ref<Velocity> velocity;
    Ref<Object> cameraRig;
    Ref<CameraAnchor> cameraAnchor;
    Ref<CameraInput> inputSource;
    Ref<OrvelCameraTransitions> cameraTransitions;
    Ref<YawPitchMotor> yawPitchMotor;

    bool canStart = false;
    bool inMatch = false;
    bool isInitialized = false;
    bool isPause = false;
    /// It is, or has just been, off the ground.
    bool isInAir = false;
    CatMovementStates catState = CatMovementStates::Idle;
    Sticks sticks;
    Gait gait;
    PitchAlignment pitch;
    Water water;
    Idle idle;
    CutScene scene;
};

}
