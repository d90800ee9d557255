#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// A simple camera that swings in behind its target, and comes closer when something is in the way.
class CameraFollowTarget : public Component {
public:
    static void Describe(Type<CameraFollowTarget>& type);

private:
    void OnPhysicsStep() override;
    float FollowAngle(float from, float to, float& velocity) const;

    Ref<Object> target;
    /// In seconds.
    float smooth = 0.3f;
    float distance = 0.6f;
    float height = 0.3f;
    /// How much more it looks down than the target does.
    float angle = 10;
    /// The layers that can be in the way.
    LayerMask lineOfSightMask = LayerMask::None();

    float pitchVelocity = 0;
    float yawVelocity = 0;
};

}
