#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline camera {
class CameraInput;
}
namespace engine::inline render {
class Camera;
}

namespace game::inline world {

/// The view of something that flies, and its aim. The stick turns the aim, and the rig turns smoothly after it, so
/// that what flies is seen steering towards where the player points; on a phone, left alone, the aim follows the
/// phone's tilt. V held freezes the aim, to look about while flying on.
class MouseFlightController : public Component {
public:
    static void Describe(Type<MouseFlightController>& type);

    void SetActive(bool active);
    /// Where what flies points, and where it is aimed, far ahead.
    Vec3 BoresightPos() const;
    Vec3 MouseAimPos() const;
    Vec3 GetFrozenMouseAimPos() const;
    Camera* Cam() const;

    /// What it follows; what flies sets it.
    Ref<Object> aircraft;
    Ref<Object> mouseAim;
    Ref<Object> cameraRig;
    Ref<Object> cam;
    /// Follows on physics steps rather than frames.
    bool useFixed = true;
    float camSmoothSpeed = 5;
    /// Degrees a frame for the stick held over.
    float mouseSensitivity = 3;
    float aimDistance = 500;
    /// Above 0, the stick aims no higher and no lower than this many degrees off the level, so that held over it
    /// never turns the aim over onto its back.
    float aimPitchLimit = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Follow();
    void TurnAim();
    void LimitPitch();
    void FollowGyroscope();

    Vec3 frozenDirection{0, 0, 1};
    bool isMouseAimFrozen = false;
    Ref<CameraInput> inputSource;
    bool isActive = false;
    float align2gyroSpeed = 1;
    /// A new reference for the tilt is taken at the next frame that the gyroscope steers.
    bool enableGyroscopeCorrection = true;
    Quat gyroscopeOffset{kNoRotation};
};

}
