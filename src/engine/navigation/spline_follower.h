#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::inline navigation {

class Spline;

/// Carries its object along a spline at a steady speed, facing the way it goes. Disabled, it stops where it is.
class SplineFollower : public Component {
public:
    /// What it does at the end of a spline that is not closed.
    enum class End { Stop, Loop, PingPong };

    static void Describe(Type<SplineFollower>& type);

    /// How far along it is, in metres.
    float Travelled() const { return travelled; }
    /// Puts it that far along at once.
    void SetTravelled(float distance);

    Ref<Spline> spline;
    /// In metres a second.
    float speed = 1;
    End end = End::Loop;
    bool faceAlong = true;

private:
    void OnFrame() override;
    void Place();

    float travelled = 0;
    /// 1 forward, -1 back on the way to and fro.
    float heading = 1;
};

constexpr auto EnumNames(SplineFollower::End) {
    return std::array{"stop", "loop", "pingPong"};
}

}
