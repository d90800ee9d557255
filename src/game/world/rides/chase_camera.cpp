#include "game/world/rides/chase_camera.h"

#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// The share of the way to its goal that something closing in over `time` covers in `delta`.
float Closing(float delta, float time) {
    return time <= 0 ? 1 : 1 - std::exp(-delta / time);
}

/// The vehicle's heading on the ground, in radians from +Z towards +X; the last one while it points straight up or
/// down.
float Yaw(Vec3 forward, float fallback) {
    return std::hypot(forward.x, forward.z) > 0.1f ? std::atan2(forward.x, forward.z) : fallback;
}

Vec3 Heading(float yaw) {
    return {std::sin(yaw), 0, std::cos(yaw)};
}

}

void ChaseCamera::Describe(Type<ChaseCamera>& type) {
    type.Field("distance", &ChaseCamera::distance)
        .Field("height", &ChaseCamera::height)
        .Field("lookHeight", &ChaseCamera::lookHeight)
        .Field("swing", &ChaseCamera::swing)
        .Field("lag", &ChaseCamera::lag);
}

Object& ChaseCamera::Vehicle() const {
    return Owner().Parent() ? *Owner().Parent() : Owner();
}

Vec3 ChaseCamera::Wanted() const {
    return Vehicle().Position() - Heading(yaw) * distance + kUp * height;
}

void ChaseCamera::OnEnable() {
    yaw = Yaw(Vehicle().Forward(), yaw);
    position = Wanted();
    Aim();
}

void ChaseCamera::OnLateFrame() {
    const float delta = Time().delta;
    // The short way round, whichever side of the turn the two headings lie.
    const float turn = std::remainder(Yaw(Vehicle().Forward(), yaw) - yaw, 2 * kPi);
    yaw += turn * Closing(delta, swing);
    position = Lerp(position, Wanted(), Closing(delta, lag));
    Aim();
}

void ChaseCamera::Aim() {
    Owner().SetPosition(position);
    Owner().SetRotation(LookRotation(Vehicle().Position() + kUp * lookHeight - position));
}

}
