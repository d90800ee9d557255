/*
 * Eases a camera's pitch and yaw towards its target's on each physics step, then places it behind
 * a pivot above the target, at full distance or at the hit that is in the way.
 */
#include "game/cat/standalone/camera_follow_target.h"

#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace game::inline cat {

void CameraFollowTarget::Describe(Type<CameraFollowTarget>& type) {
    type.Field("target", &CameraFollowTarget::target)
        .Field("smooth", &CameraFollowTarget::smooth)
        .Field("distance", &CameraFollowTarget::distance)
        .Field("height", &CameraFollowTarget::height)
        .Field("Angle", &CameraFollowTarget::angle)
        .Field("lineOfSightMask", &CameraFollowTarget::lineOfSightMask);
}

void CameraFollowTarget::OnPhysicsStep() {
    if (!target) return;
    const Vec3 own = ToEuler(Owner().Rotation());
    const Vec3 wanted = ToEuler(target->Rotation());
    Owner().SetRotation(
        FromEuler({FollowAngle(own.x, wanted.x + angle, pitchVelocity), FollowAngle(own.y, wanted.y, yawVelocity), 0}));

    const Vec3 pivot = target->Position() + kUp * height;
    // Read after the rotation is set, so the camera backs off along its new view.
    const Vec3 back = -Owner().Forward();
    const auto hit = Use<Physics>().Raycast(pivot, back, distance, {.layers = lineOfSightMask});
    Owner().SetPosition(pivot + back * (hit ? hit->distance : distance));
}

float CameraFollowTarget::FollowAngle(float from, float to, float& velocity) const {
    // The goal is taken the short way round: from 350 to 10 it becomes 370, a turn of 20 and not
    // of -340.
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smooth, Time().delta);
}

}
