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

/// The camera trails the anchor's height, which softens jumps and stairs.
constexpr float kLevelTime = 0.11f;
constexpr float kGreatestLag = 0.3f;
/// An anchor that goes further in a frame was put there.
constexpr float kLeap = 1.5f;

constexpr float kSwingTime = 0.16f;
constexpr float kSwingStep = 4;
constexpr float kLowestPitch = -4;
constexpr float kHighestPitch = 78;
/// A swing that cannot give enough room must at least give this much more.
constexpr float kWorthwhileGain = 0.1f;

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
    } else if (wait <= 0) {
        // It gathers speed over as long again as it waited.
        value = Lerp(value, free, kRecoveryRate * deltaTime * Clamp01(-wait / kRecoveryDelay));
    }
}

Boom::Pose Boom::Follow(Vec3 anchor, const Framing& framing, float deltaTime) {
    const bool snap = !std::exchange(settled, true) || glm::distance(anchor, lastAnchor) > kLeap;
    lastAnchor = anchor;
    if (snap) {
        headroom = reach = {};
        level = anchor.y;
        levelSpeed = swingSpeed = 0;
    }
    level = SmoothDamp(level, anchor.y, levelSpeed, kLevelTime, deltaTime);
    level = std::clamp(level, anchor.y - kGreatestLag, anchor.y + kGreatestLag);

    // Every stretch of the way from the subject to the camera is swept, so no wall can come between them.
    const Vec3 base = anchor + kUp * freeHeight;
    headroom.Update(FreeLength(base, kUp, framing.height + kGreatestLag), deltaTime);
    const Vec3 pivot = base + kUp * std::clamp(level + framing.height - base.y, 0.0f, headroom.value);

    const float wantedSwing = RoomiestSwing(pivot, framing);
    swing = snap ? wantedSwing : SmoothDamp(swing, wantedSwing, swingSpeed, kSwingTime, deltaTime);
    const Quat aim = Aim(framing.yaw, std::min(framing.pitch + swing, kHighestPitch));
    const Vec3 back = aim * -kForward;
    reach.Update(FreeLength(pivot, back, framing.distance), deltaTime);
    return {pivot + back * reach.value, aim, reach.value};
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

float Boom::RoomiestSwing(Vec3 pivot, const Framing& framing) const {
    const float enough = std::min(comfortableLength, framing.distance);
    const auto room = [&](float change) {
        return FreeLength(pivot, Aim(framing.yaw, framing.pitch + change) * -kForward, enough);
    };
    const float straight = room(0);
    if (straight >= enough) return 0;

    float best = 0;
    float bestRoom = straight + kWorthwhileGain;
    for (float amount = kSwingStep; amount < kHighestPitch - kLowestPitch; amount += kSwingStep) {
        for (const float change : {amount, -amount}) {
            const float pitch = framing.pitch + change;
            if (change > 0 ? pitch > kHighestPitch : pitch < kLowestPitch) continue;
            const float found = room(change);
            if (found >= enough) return change;
            if (found > bestRoom) {
                best = change;
                bestRoom = found + kSame;
            }
        }
    }
    return best;
}

}
