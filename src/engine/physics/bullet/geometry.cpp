/*
 * Answers nearest point, overlap, ray and sweep queries against one Bullet collision object.
 * FindNearest and Overlaps split the target into convex pieces and measure the gap to each; where
 * the cores touch, FindNearest goes on to the depth. CastRay clips the ray to the target's box
 * before it asks Bullet, and CastShape hands over the whole sweep with a filter on the contacts. A
 * miss is an empty optional. `direction` must have unit length for the cast distances to be in
 * world units.
 */
#include "engine/physics/bullet/geometry.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine::inline physics {
namespace {

/// Cores nearer than this give no usable normal.
constexpr float kCoresTouch = 1e-4f;

/// Calls `visit(convex, pose)` for the target itself or, if it is a mesh, for each triangle within reach of the shape.
template <class Visit>
void ForEachPiece(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& target, float reach,
                  Visit visit) {
    const btCollisionShape& whole = *target.getCollisionShape();
    const btTransform& targetPose = target.getWorldTransform();
    // What is not convex must be a btConcaveShape, because the cast at the end relies on it. A
    // compound shape is neither.
    if (whole.isConvex()) {
        visit(static_cast<const btConvexShape&>(whole), targetPose);
        return;
    }

    struct Triangles : btTriangleCallback {
        Triangles(Visit& visit, const btTransform& pose) : visit(visit), pose(pose) {}
        void processTriangle(btVector3* corners, int, int) override {
            // The triangle lives for this one call, so `visit` must not keep a reference to it.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet gives a new triangle a margin, which would make the mesh reach out beyond its
            // surface.
            triangle.setMargin(0);
            visit(triangle, pose);
        }
        Visit& visit;
        const btTransform& pose;
    } triangles(visit, targetPose);

    btVector3 low, high;
    // The shape's box is taken in the mesh's own space, where the triangles are looked up, and
    // widened by `reach` so that near ones are visited as well as touching ones.
    shape.getAabb(targetPose.inverseTimes(pose), low, high);
    const btVector3 slack(reach, reach, reach);
    static_cast<const btConcaveShape&>(whole).processAllTriangles(&triangles, low - slack, high + slack);
}

/// The gap between two shapes whose cores (the shapes less their margins) lie apart.
std::optional<Nearest> GapBetween(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                                  const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    // Distance leaves the margins out and fails when the cores overlap. The vector is the solver's
    // first guess at a direction.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(0, 1, 0), result)) return std::nullopt;
    const btVector3 between = result.witnesses[0] - result.witnesses[1];
    const float length = between.length();
    if (length < kCoresTouch) return std::nullopt;
    const btVector3 normal = between / length;
    // The margins come back in here: the point moves out to the surface of `b`, and cores 0.10
    // apart with margins of 0.04 each leave a gap of 0.02. At 0.06 apart the result is -0.02, an
    // overlap found without the depth solver.
    return Nearest{result.witnesses[1] + normal * b.getMargin(), normal, length - a.getMargin() - b.getMargin()};
}

// Unlike Distance, Penetration counts the margins in by default, so none are subtracted. Its
// normal comes in the space of `a` and is turned to the world here; its distance is already
// negative.
std::optional<Nearest> DepthBetween(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                                    const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(&a, poseA, &b, poseB, btVector3(0, 1, 0), result)) return std::nullopt;
    return Nearest{result.witnesses[1], poseA.getBasis() * result.normal, result.distance};
}

/// The stretch of a ray that lies within a box.
struct Span {
    float enter = -BT_LARGE_FLOAT;
    float leave = BT_LARGE_FLOAT;
    btVector3 normal{0, 0, 0};
};

// Intersects the stretches of the ray between the three pairs of faces. Origin and direction must
// be in the box's own axes.
std::optional<Span> ClipRay(const btVector3& origin, const btVector3& direction, const btVector3& low,
                            const btVector3& high) {
    Span span;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces crosses neither, and dividing would blow up. It lies
        // between them all along or misses the box.
        if (std::abs(direction[axis]) < SIMD_EPSILON) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        const float toLow = (low[axis] - origin[axis]) / direction[axis];
        const float toHigh = (high[axis] - origin[axis]) / direction[axis];
        span.leave = std::min(span.leave, std::max(toLow, toHigh));
        // The last near face crossed is where the ray gets in, so it gives the normal. From (-3,
        // 0, 0) along +x into a box from -1 to 1, `enter` is 2, `leave` is 4 and the normal is
        // (-1, 0, 0).
        if (std::min(toLow, toHigh) > span.enter) {
            span.enter = std::min(toLow, toHigh);
            span.normal.setZero();
            span.normal[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
        }
    }
    // A negative `leave` puts the box behind the ray. A negative `enter` means the origin is
    // inside, which is left to the caller.
    if (span.enter > span.leave || span.leave < 0) return std::nullopt;
    return span;
}

/// Bullet's interface takes a mutable object for what it only reads.
btCollisionObject* ForReading(const btCollisionObject& object) {
    return const_cast<btCollisionObject*>(&object);
}

}

std::optional<Nearest> FindNearest(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& target,
                                   float reach) {
    std::optional<Nearest> best;
    ForEachPiece(shape, pose, target, reach, [&](const btConvexShape& piece, const btTransform& piecePose) {
        auto found = GapBetween(shape, pose, piece, piecePose);
        if (!found) found = DepthBetween(shape, pose, piece, piecePose);
        // Until something is found the limit is `reach`; from then on a piece has to be at least
        // as near as the best one.
        if (found && found->distance <= (best ? best->distance : reach)) best = found;
    });
    return best;
}

bool Overlaps(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& target) {
    bool overlaps = false;
    ForEachPiece(shape, pose, target, 0, [&](const btConvexShape& piece, const btTransform& piecePose) {
        // Bullet's triangle callback cannot stop the walk, so the remaining pieces are passed over
        // cheaply.
        if (overlaps) return;
        const auto gap = GapBetween(shape, pose, piece, piecePose);
        // No gap means that the cores touch or overlap, which settles it without working out a
        // depth.
        overlaps = !gap || gap->distance <= 0;
    });
    return overlaps;
}

std::optional<Nearest> CastRay(const btVector3& origin, const btVector3& direction, float length,
                               const btCollisionObject& target) {
    const btCollisionShape& shape = *target.getCollisionShape();
    const btTransform& pose = target.getWorldTransform();
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    // A vector times a matrix applies the transpose, which for a rotation is the inverse, so the
    // direction goes into the target's space like the origin.
    const auto span = ClipRay(pose.invXform(origin), direction * pose.getBasis(), low, high);
    if (!span || span->enter > length) return std::nullopt;

    // A box fills its own bounds, so the clip is already the exact answer.
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        if (span->enter < 0) return std::nullopt;
        return Nearest{origin + direction * span->enter, pose.getBasis() * span->normal, span->enter};
    }

    // Bullet's ray is only as exact as it is short, so it gets just the stretch that matters.
    constexpr float kRunUp = 0.01f;
    // With `enter` 5, `leave` 6 and a length of 100, Bullet tests just 4.99 to 6.01.
    const float start = std::max(0.0f, span->enter - kRunUp);
    const float end = std::min(length, span->leave + kRunUp);
    const btTransform from(btMatrix3x3::getIdentity(), origin + direction * start);
    const btTransform to(btMatrix3x3::getIdentity(), origin + direction * end);
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // Has Bullet use its GJK cast on convex targets in place of its default simplex one.
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(from, to, ForReading(target), &shape, pose, result);
    // A hit at fraction 0 is at the very start of the stretch and counts as a miss.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
    // The fraction is of the shortened stretch: 0.5 of 4.99 to 6.01 is a distance of 5.5.
    return Nearest{result.m_hitPointWorld, result.m_hitNormalWorld,
                   start + (end - start) * result.m_closestHitFraction};
}

std::optional<Nearest> CastShape(const btConvexShape& shape, const btTransform& pose, const btVector3& direction,
                                 float length, const btCollisionObject& target) {
    struct Approaching : btCollisionWorld::ClosestConvexResultCallback {
        using ClosestConvexResultCallback::ClosestConvexResultCallback;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorldSpace) override {
            constexpr float kGrazing = -1e-3f;
            const btVector3 motion = m_convexToWorld - m_convexFromWorld;
            // Drops contacts that the shape slides along or moves away from. `motion` is not a
            // unit vector, so the tolerance is scaled by its length. Returning the current
            // fraction leaves the closest hit so far in place.
            if (result.m_hitNormalLocal.dot(motion) > kGrazing * motion.length()) return m_closestHitFraction;
            return ClosestConvexResultCallback::addSingleResult(result, inWorldSpace);
        }
    };

    // The rotation is the same at both ends, so the shape slides without turning.
    const btTransform to(pose.getBasis(), pose.getOrigin() + direction * length);
    Approaching result(pose.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&shape, pose, to, ForReading(target), target.getCollisionShape(),
                                        target.getWorldTransform(), result, 0);
    if (!result.hasHit()) return std::nullopt;
    return Nearest{result.m_hitPointWorld, result.m_hitNormalWorld, length * result.m_closestHitFraction};
}

}
