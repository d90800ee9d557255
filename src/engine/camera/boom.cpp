#include "engine/camera/boom.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace engine::inline camera {
namespace {

constexpr float kRecoveryDelay = 0.25f;
constexpr float kRecoveryRate = 3;
/// Clearances this near count as unchanged.
constexpr float kSame = 0.01f;
/// Nearer than this the subject fills the view, so the camera backs out at this speed without waiting.
constexpr float kCramped = 0.45f;
constexpr float kEscapeSpeed = 2.5f;

/// The camera trails the anchor's height, which softens jumps and stairs.
constexpr float kLevelTime = 0.11f;
constexpr float kGreatestLag = 0.3f;
/// An anchor that goes further in a frame was put there.
constexpr float kLeap = 1.5f;

constexpr float kEaseTime = 0.12f;
constexpr float kDuckStep = 4;
constexpr float kLowestPitch = -4;
/// Looking straight down, the player would lose all sense of direction.
constexpr float kHighestPitch = 70;
constexpr float kNoRoom = 0.2f;
/// Degrees aside that a cornered arm tries, nearest first, and how long it takes to swing there.
constexpr float kSwingTime = 0.3f;
constexpr float kSwings[] = {45, 90, 135};
constexpr float kRoomToTilt = 0.3f;

Quat Aim(float yaw, float pitch) {
    return FromEuler({pitch, yaw, 0});
}

}

void Boom::Describe(Type<Boom>& type) {
    type.Field("obstacles", &Boom::obstacles)
        .Field("radius", &Boom::radius)
        .Field("freeHeight", &Boom::freeHeight)
        .Field("comfortableLength", &Boom::comfortableLength)
        .Field("slimmestObstacle", &Boom::slimmestObstacle);
}

void Boom::Clearance::Update(float free, float deltaTime) {
    wait = free < value + kSame ? kRecoveryDelay : wait - deltaTime;
    if (free < value) {
        value = free;
    } else if (value < kCramped) {
        value = MoveTowards(value, free, kEscapeSpeed * deltaTime);
    } else if (wait <= 0) {
        // It gathers speed over as long again as it waited.
        value = Lerp(value, free, kRecoveryRate * deltaTime * Clamp01(-wait / kRecoveryDelay));
    }
}

Boom::Pose Boom::Follow(Vec3 anchor, const Framing& wantedFraming, float deltaTime) {
    const bool snap = !std::exchange(settled, true) || glm::distance(anchor, lastAnchor) > kLeap;
    lastAnchor = anchor;
    if (snap) {
        headroom = reach = liftRoom = {};
        level = anchor.y;
        levelSpeed = 0;
    }
    level = SmoothDamp(level, anchor.y, levelSpeed, kLevelTime, deltaTime);
    level = std::clamp(level, anchor.y - kGreatestLag, anchor.y + kGreatestLag);

    // Every stretch of the way from the subject to the camera is swept, so no wall can come between them.
    const Vec3 base = anchor + kUp * freeHeight;
    headroom.Update(FreeLength(base, kUp, wantedFraming.height + kGreatestLag), deltaTime);
    const Vec3 pivot = base + kUp * std::clamp(level + wantedFraming.height - base.y, 0.0f, headroom.value);

    const auto ease = [&](Eased& eased, float wanted) {
        if (snap) eased = {wanted};
        return eased.value = SmoothDamp(eased.value, wanted, eased.speed, kEaseTime, deltaTime);
    };
    // Cornered under an overhang, such as a piano's keys, with room neither behind nor above, it swings aside to where
    // there is room, and back once there is some behind.
    Framing framing = wantedFraming;
    const float swingWanted = SwingForRoom(pivot, wantedFraming);
    if (snap) swing = {swingWanted};
    framing.yaw += swing.value = SmoothDamp(swing.value, swingWanted, swing.speed, kSwingTime, deltaTime);
    // Under a low ceiling the arm has no length at all until it has ducked, so that cannot wait for easing.
    const float duckWanted = DuckForRoom(pivot, framing);
    const Vec3 eased = Aim(framing.yaw, framing.pitch - ease(duck, duckWanted)) * -kForward;
    if (duckWanted > duck.value && FreeLength(pivot, eased, kCramped) < kCramped) duck = {duckWanted};
    const float pitch = framing.pitch - duck.value;
    const Vec3 back = Aim(framing.yaw, pitch) * -kForward;
    reach.Update(FreeLength(pivot, back, framing.distance), deltaTime);
    Vec3 arm = back * reach.value;

    // Half of the rise comes at once, like the shortening that calls for it.
    const float lacking = std::max(std::min(comfortableLength, framing.distance) - reach.value, 0.0f);
    const float rise = std::max(ease(lift, lacking), lacking / 2);
    liftRoom.Update(
        std::min(FreeLength(pivot, kUp, comfortableLength), FreeLength(pivot + arm, kUp, comfortableLength)),
        deltaTime);
    arm.y += std::min(rise, liftRoom.value);
    // It tilts to keep the subject in view, but with no room for that it looks out from where the subject is.
    const float down = std::min(glm::degrees(std::asin(Normalized(arm).y)), kHighestPitch);
    const float room = InverseLerp(kNoRoom, kRoomToTilt, glm::length(arm));
    return {pivot + arm, Aim(framing.yaw, Lerp(pitch, down, room)), glm::length(arm)};
}

float Boom::FreeLength(Vec3 from, Vec3 direction, float wanted) const {
    const Filter filter{.layers = obstacles, .accept = [this](const Collider& collider) {
                            const Vec3 size = collider.WorldBounds().Size();
                            const auto wide = glm::greaterThan(size, Vec3(slimmestObstacle));
                            return wide.x + wide.y + wide.z >= 2;
                        }};
    const auto hit = Use<Physics>().SphereCast(from, radius, direction, wanted, filter);
    // Stopping short leaves the next sweep room to start in.
    return hit ? std::max(hit->distance - kSame, 0.0f) : wanted;
}

float Boom::SwingForRoom(Vec3 pivot, const Framing& framing) const {
    const float enough = std::min(comfortableLength, framing.distance);
    const auto freeAt = [&](float yaw) {
        return FreeLength(pivot, Aim(framing.yaw + yaw, framing.pitch) * -kForward, enough);
    };
    const float behind = freeAt(0);
    if (behind >= kCramped ||
        FreeLength(pivot + Aim(framing.yaw, framing.pitch) * -kForward * behind, kUp, enough) >= enough) {
        return 0;
    }
    for (const float aside : kSwings) {
        for (const float yaw : {aside, -aside}) {
            if (freeAt(yaw) >= enough) return yaw;
        }
    }
    return 0;
}

float Boom::DuckForRoom(Vec3 pivot, const Framing& framing) const {
    const float enough = std::min(comfortableLength, framing.distance);
    for (float pitch = framing.pitch; pitch >= kLowestPitch; pitch -= kDuckStep) {
        if (FreeLength(pivot, Aim(framing.yaw, pitch) * -kForward, enough) >= enough) return framing.pitch - pitch;
    }
    return 0;
}

}
