#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// A vehicle's view: its object trails behind and above the vehicle that it is under, swinging round after it as it
/// turns, so that a rider sees the road ahead and does not feel every bump. It starts behind the vehicle each time
/// it is switched on.
class ChaseCamera : public Component {
public:
    static void Describe(Type<ChaseCamera>& type);

    float distance = 1.6f;
    float height = 0.7f;
    /// The height above the vehicle's origin that it looks at.
    float lookHeight = 0.35f;
    /// About how long, in seconds, it takes to swing round into a new heading and to catch up.
    float swing = 0.45f;
    float lag = 0.12f;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Object& Vehicle() const;
    /// Where it would be if it had caught up.
    Vec3 Wanted() const;
    void Aim();

    /// The heading that it trails along, in radians from +Z towards +X.
    float yaw = 0;
    Vec3 position{0};
};

}
