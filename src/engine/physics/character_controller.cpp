#include "engine/physics/character_controller.h"

#include "engine/physics/body.h"
#include "engine/physics/bullet/space.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/type.h"

namespace engine::inline physics {
namespace {

/// The gap kept between the swept shape and the world, so that no sweep starts in touch.
constexpr float kSkin = 0.005f;
/// Less than this is rounding, and moving by it would be jitter.
constexpr float kTiny = 2e-5f;
constexpr float kSettled = 5e-4f;
constexpr int kMaxSlides = 4;
/// A character whose middle is this far out over an edge (as the height of the contact's normal) slips off it.
constexpr float kEdgeGrip = 0.4f;
/// A climb is over once it is this far in.
constexpr float kOverTheEdge = 0.7f;
/// An overhang that faces down more than this stops a jump; a steeper one deflects it.
constexpr float kCeiling = -0.6f;
/// How much faster than it walks a character goes up the face of a step.
constexpr float kClimbRate = 1.6f;

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 Along(Vec3 motion, Vec3 normal) {
    return motion - normal * glm::dot(motion, normal);
}

bool IsLoose(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return body && !body->kinematic;
}

/// One move of a character, as the travels of its capsule's centre.
class Mover {
public:
    Mover(Space& space, const Proxy& own, const CharacterController& character, Vec3 start)
        : position(start),
          space(space),
          shape(own.Convex()),
          character(character),
          leastGroundY(std::cos(glm::radians(character.slopeLimit)) - kSettled) {
        const Bounds bounds = own.WorldBounds();
        feetBelow = bounds.Size().y / 2 + kSkin;
        reach = bounds.Size().x / 2;
        filter.ignore = &character.Owner();
        filter.accept = [&](const Collider& other) { return space.MayMeet(character, other); };
    }

    /// Leaves the scenery that it overlaps. Loose things make way by themselves.
    void PushOut() {
        for (int pass = 0; pass < kMaxSlides; ++pass) {
            std::optional<Hit> deepest;
            for (const Hit& near : space.Near(shape, ToBullet(position, kNoRotation), kSkin - kSettled, filter)) {
                if (!IsLoose(*near.collider) && (!deepest || near.distance < deepest->distance)) deepest = near;
            }
            if (!deepest) return;
            position += deepest->normal * (kSkin - deepest->distance);
        }
    }

    /// Goes sideways, up slopes and along walls. Returns whether it is on its way up a step.
    bool Walk(Vec3 wanted, bool mayClimb) {
        Vec3 motion = wanted;
        std::optional<Vec3> lastWall;
        for (int pass = 0; pass < kMaxSlides; ++pass) {
            const auto hit = Advance(position, motion);
            if (!hit) break;
            if (IsGround(*hit) && hit->normal.y >= leastGroundY) {
                motion = UpSlope(motion, hit->normal);
                continue;
            }
            flags.sides = true;
            const Vec3 wall = Normalized(Flat(hit->normal));
            if (wall == Vec3(0)) break;
            if (mayClimb && !climbing && IsStep(*hit, wall)) Climb(-glm::dot(motion, wall));
            motion = Along(Flat(motion), wall);
            const bool cornered = lastWall && glm::dot(motion, *lastWall) < -kTiny;
            if (cornered || glm::dot(motion, wanted) <= 0) break;
            lastWall = wall;
        }
        return climbing;
    }

    /// Whether a step lies just ahead. A slow climber does not reach it in every move, and must not slip back.
    bool FacesStep(Vec3 heading) const {
        Vec3 probe = position;
        Vec3 motion = Normalized(heading) * (2 * kSkin);
        const auto hit = Advance(probe, motion);
        return hit && hit->normal.y < kOverTheEdge && IsStep(*hit, Normalized(Flat(hit->normal)));
    }

    void Rise(float distance) {
        Vec3 motion = kUp * distance;
        for (int pass = 0; pass < kMaxSlides; ++pass) {
            const auto hit = Advance(position, motion);
            if (!hit) return;
            if (hit->normal.y < kCeiling) {
                flags.above = true;
                return;
            }
            flags.sides = true;
            motion = Along(motion, hit->normal);
        }
    }

    void Fall(float distance) {
        const float startY = position.y;
        Vec3 motion = -kUp * distance;
        std::optional<Vec3> lastSlope;
        for (int pass = 0; pass < kMaxSlides; ++pass) {
            const auto hit = Advance(position, motion);
            if (!hit) break;
            if (IsGround(*hit)) {
                flags.below = true;
                return;
            }
            flags.sides = true;
            const Vec3 crease = lastSlope ? Normalized(glm::cross(*lastSlope, hit->normal)) : Vec3(0);
            motion = crease == Vec3(0) ? Along(motion, hit->normal) : crease * glm::dot(motion, crease);
            if (motion.y >= 0) motion = Vec3(0);
            lastSlope = hit->normal;
        }
        // Wedged between things too steep to stand on, it must still be able to jump out.
        constexpr float kWedged = 0.02f;
        if (lastSlope && startY - position.y < distance * kWedged) flags.below = true;
    }

    bool HasGroundWithin(float distance) const {
        Vec3 probe = position;
        Vec3 motion = -kUp * distance;
        for (int pass = 0; pass < kMaxSlides; ++pass) {
            const auto hit = Advance(probe, motion);
            if (!hit) break;
            if (IsGround(*hit)) return true;
            // Rolling off the nose of a stair still leads down to the next one.
            motion = Along(motion, hit->normal);
            if (motion.y > -kTiny) break;
            motion *= std::min((position.y - distance - probe.y) / motion.y, 1 / kEdgeGrip);
        }
        return false;
    }

    Vec3 position;
    CollisionFlags flags;

private:
    /// Moves `from` along `motion` until a skin's width from what is in the way, and leaves the rest in `motion`.
    std::optional<Hit> Advance(Vec3& from, Vec3& motion) const {
        const float length = glm::length(motion);
        if (length < kTiny) return std::nullopt;
        const Vec3 direction = motion / length;
        auto hit = space.Sweep(shape, ToBullet(from, kNoRotation), direction, length + kSkin, filter);
        float free = length;
        if (hit) {
            constexpr float kShallowest = 0.1f;
            const float steepness = std::max(-glm::dot(direction, hit->normal), kShallowest);
            free = std::min(hit->distance - kSkin / steepness, length);
            if (free < kSettled) free = 0;
        }
        from += direction * free;
        motion = direction * (length - free);
        return hit;
    }

    /// At an edge a sweep's normal points at the capsule, and only a ray tells how steep the face beside it is.
    bool HasLevelFace(const Hit& hit) const {
        const Vec3 above = hit.point - Normalized(Flat(hit.normal)) * (2 * kSkin) + kUp * (reach / 2);
        const auto faces = space.Ray(above, -kUp, reach, filter);
        return !faces.empty() && faces.front().normal.y >= leastGroundY;
    }

    bool IsGround(const Hit& hit) const {
        return hit.normal.y >= leastGroundY || (hit.normal.y >= kEdgeGrip && HasLevelFace(hit));
    }

    /// Tilts a motion onto a slope without changing its heading or its length.
    static Vec3 UpSlope(Vec3 motion, Vec3 normal) {
        const Vec3 flat = Flat(motion);
        return Normalized(flat - kUp * (glm::dot(flat, normal) / normal.y)) * glm::length(motion);
    }

    /// Whether there is room to stand on top of what it walked into, no more than a step up.
    bool IsStep(const Hit& hit, Vec3 wall) const {
        if (IsLoose(*hit.collider)) return false;
        Vec3 probe = position;
        Vec3 motion = kUp * (character.stepOffset + kSkin);
        Advance(probe, motion);
        motion = -wall * (reach / 2);
        if (Advance(probe, motion)) return false;
        motion = kUp * (position.y - probe.y);
        const auto top = Advance(probe, motion);
        return top && probe.y > position.y + kSettled && IsGround(*top) &&
               top->point.y <= position.y - feetBelow + character.stepOffset + kSkin;
    }

    /// Steps are climbed a little each move rather than all at once, which would jerk the character and its camera.
    void Climb(float blocked) {
        Vec3 motion = kUp * (std::max(blocked, 0.0f) * kClimbRate);
        Advance(position, motion);
        climbing = true;
    }

    Space& space;
    const btConvexShape& shape;
    const CharacterController& character;
    Filter filter;
    /// The least height of the normal of ground that can be walked on.
    float leastGroundY;
    float feetBelow;
    float reach;
    bool climbing = false;
};

}

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Field("center", &CharacterController::center)
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset);
}

void CharacterController::Move(Vec3 motion) {
    if (!proxy || !IsFinite(motion)) return;
    const Vec3 offset = center * Owner().Scale();
    proxy->SetCenter(offset);
    const Vec3 start = Owner().Position() + Owner().Rotation() * offset;
    const bool staysDown = flags.below && motion.y <= 0;

    Mover mover(*Use<Physics>().space, *proxy, *this, start);
    mover.PushOut();
    if (motion.y > 0) mover.Rise(motion.y);
    climbing = mover.Walk(Flat(motion), staysDown) || (climbing && staysDown && mover.FacesStep(Flat(motion)));
    if (motion.y < 0 && !climbing) mover.Fall(-motion.y);
    flags = mover.flags;
    if (staysDown && !flags.below) flags.below = climbing || mover.HasGroundWithin(stepOffset + 2 * kSkin);

    if (mover.position != start) Owner().SetPosition(Owner().Position() + (mover.position - start));
    proxy->Follow();
}

Solid CharacterController::MakeSolid(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    const float width = 2 * (radius * std::max(stretch.x, stretch.z) - kSkin);
    return {Solid::Kind::Capsule, center * scale, kNoRotation, Vec3(width, height * stretch.y - 2 * kSkin, width)};
}

}
