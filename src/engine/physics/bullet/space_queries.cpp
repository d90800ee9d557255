/*
 * Answers spatial questions in two stages: the broadphase gathers proxies by their boxes, then an
 * exact test against each proxy's object decides. Ray, Sweep, Overlap and Near share Candidates
 * for the first stage, which has stale colliders rebuilt and returns what passes the filter in id
 * order. Scenery filters the full proxy list instead, and WakeWithin needs no more than boxes.
 */
#include "engine/physics/bullet/geometry.h"
#include "engine/physics/bullet/scenery_triangles.h"
#include "engine/physics/bullet/space.h"
#include "engine/scene/object.h"

namespace engine::inline physics {
namespace {

/// Hands each entry that the broadphase finds to a function.
template <class Visit>
struct Visitor : btBroadphaseRayCallback {
    explicit Visitor(Visit visit) : visit(visit) {}

    bool process(const btBroadphaseProxy* entry) override {
        visit(*entry);
        return true;
    }

    // Fills the base fields that Bullet's tree walk reads, so it must run before `rayTest`. An
    // axis without movement gets a huge inverse instead of a division by zero: straight down gives
    // -1 for the middle axis, the only one whose sign is set.
    void Aim(Vec3 direction, float length) {
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = length;
    }

    Visit visit;
};

// The caller's `accept` comes last, so it is asked only about proxies that pass the trigger, layer
// and ignore checks.
bool Passes(const Proxy& proxy, const Filter& filter) {
    if ((proxy.IsTrigger() && !filter.triggers) || !filter.layers.Has(proxy.owner.GetLayer())) return false;
    if (filter.ignore && proxy.owner.IsWithin(*filter.ignore)) return false;
    return !filter.accept || filter.accept(proxy.collider);
}

Bounds BoundsOf(const btConvexShape& shape, const btTransform& pose, float reach = 0) {
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    return {FromBullet(low) - reach, FromBullet(high) + reach};
}

Hit HitOn(const Proxy& proxy, const Nearest& nearest) {
    return {&proxy.collider, FromBullet(nearest.point), FromBullet(nearest.normal), nearest.distance};
}

}

std::vector<Proxy*> Space::Candidates(const Bounds& box, Vec3 direction, float length, const Filter& filter) {
    if (anyStale) FollowObjects();
    std::vector<Proxy*> found;
    Visitor visitor([&](const btBroadphaseProxy& entry) {
        if (Proxy* proxy = Proxy::Of(entry); proxy && Passes(*proxy, filter)) found.push_back(proxy);
    });
    // A ray from the box's centre, tested against entries widened by the half size, amounts to
    // sweeping the whole box. At length 0 the box stands still and `direction` is unused.
    if (length > 0) {
        const btVector3 half = ToBullet(box.Size() * 0.5f);
        visitor.Aim(direction, length);
        broadphase.rayTest(ToBullet(box.Center()), ToBullet(box.Center() + direction * length), visitor, -half, half);
    } else {
        broadphase.aabbTest(ToBullet(box.min), ToBullet(box.max), visitor);
    }
    // The order of the tree walk depends on the tree's shape; ids make results repeatable and
    // settle ties.
    std::ranges::sort(found, {}, &Proxy::id);
    return found;
}

void Space::WakeWithin(const Bounds& bounds) {
    Visitor visitor([](const btBroadphaseProxy& entry) {
        if (entry.m_collisionFilterGroup == kDynamic) static_cast<btCollisionObject*>(entry.m_clientObject)->activate();
    });
    broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), visitor);
}

std::vector<Hit> Space::Ray(Vec3 origin, Vec3 direction, float length, const Filter& filter) {
    std::vector<Hit> hits;
    if (direction == Vec3(0) || length <= 0) return hits;
    for (const Proxy* proxy : Candidates({origin, origin}, direction, length, filter)) {
        if (const auto met = CastRay(ToBullet(origin), ToBullet(direction), length, proxy->object)) {
            hits.push_back(HitOn(*proxy, *met));
        }
    }
    // Nearest first, as the wheels' rays expect; equal distances stay in id order.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> Space::Sweep(const btConvexShape& shape, const btTransform& pose, Vec3 direction, float length,
                                const Filter& filter) {
    std::optional<Hit> first;
    if (direction == Vec3(0) || length <= 0) return first;
    for (const Proxy* proxy : Candidates(BoundsOf(shape, pose), direction, length, filter)) {
        const auto met = CastShape(shape, pose, ToBullet(direction), length, proxy->object);
        // The strict comparison leaves a tie with the lower id.
        if (met && (!first || met->distance < first->distance)) first = HitOn(*proxy, *met);
    }
    return first;
}

std::vector<Collider*> Space::Overlap(const btConvexShape& shape, const btTransform& pose, const Filter& filter) {
    std::vector<Collider*> found;
    for (const Proxy* proxy : Candidates(BoundsOf(shape, pose), Vec3(0), 0, filter)) {
        if (Overlaps(shape, pose, proxy->object)) found.push_back(&proxy->collider);
    }
    return found;
}

std::vector<Hit> Space::Near(const btConvexShape& shape, const btTransform& pose, float reach, const Filter& filter) {
    std::vector<Hit> found;
    // Without the wider box, colliders beyond the shape's own box would miss the exact test: 0 to
    // 1 with a reach of 0.25 searches -0.25 to 1.25.
    for (const Proxy* proxy : Candidates(BoundsOf(shape, pose, reach), Vec3(0), 0, filter)) {
        if (const auto near = FindNearest(shape, pose, proxy->object, reach)) found.push_back(HitOn(*proxy, *near));
    }
    return found;
}

Forms Space::Scenery(const Filter& filter) {
    // Candidates is not involved here, so stale colliders need their own check.
    if (anyStale) FollowObjects();
    Forms forms;
    for (const Proxy* proxy : proxies) {
        if (proxy->role == kScenery && Passes(*proxy, filter)) AddForm(forms, *proxy);
    }
    return forms;
}

}
