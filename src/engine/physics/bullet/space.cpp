/*
 * Runs the physics step and turns what collides into reported touches. Objects are read first,
 * colliders follow them, and bodies take up their changes before Bullet is stepped. Contacts
 * between solids are adjusted before each solve and collected after it through
 * BulletWorld::solveConstraints, while triggers and pushers, which the solver does not know, are
 * found from broadphase pairs in CollectTouches. Both ways feed `touches`, which reports at the
 * end of the step.
 */
#include "engine/physics/bullet/space.h"

#include "engine/physics/body.h"
#include "engine/physics/bullet/geometry.h"
#include "engine/scene/object.h"

namespace engine::inline physics {
namespace {

constexpr int kSubsteps = 2;
/// Slower impacts do not bounce.
constexpr float kLeastBounceSpeed = 0.6f;
/// Solids nearer than this are in touch.
constexpr float kTouching = 0.002f;
/// Colliders added one by one make a lopsided tree.
constexpr int kAddedBeforeBalancing = 200;

/// A creature's shove: its own speed, and a little more the deeper the thing is in it.
constexpr float kFastestShove = 1.3f;
constexpr float kShovePerDepth = 12;
/// It does not shove what it stands on or what lies on it.
constexpr float kSteepestShove = 0.8f;

// A broadphase entry is either a single collider or a whole body, where `child` picks the part.
Proxy& ProxyAt(const btCollisionObject& object, int child) {
    if (Proxy* proxy = Proxy::Of(*object.getBroadphaseHandle())) return *proxy;
    return static_cast<Rigid*>(object.getUserPointer())->Part(child);
}

Vec3 ArrivalOf(const Proxy& proxy) {
    return proxy.rigid ? proxy.rigid->arrival : Vec3(0);
}

/// Calls `visit(manifold, a, b)` for each pair of solids that the solver has in touch.
template <class Visit>
void ForEachManifold(btDispatcher& dispatcher, Visit visit) {
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        // Bullet keeps a manifold while two bounds overlap, even with no contact in it.
        if (manifold.getNumContacts() == 0) continue;
        if (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()) continue;
        const btManifoldPoint& first = manifold.getContactPoint(0);
        visit(manifold, ProxyAt(*manifold.getBody0(), first.m_index0), ProxyAt(*manifold.getBody1(), first.m_index1));
    }
}

/// Bullet's default pools take 30 MB; these grow on the heap when they run out.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

}

Space::BulletWorld::BulletWorld(Space& space)
    : btDiscreteDynamicsWorld(&space.dispatcher, &space.broadphase, &space.solver, &space.configuration), space(space) {
    // Spares sleeping bodies the update of their bounds.
    setForceUpdateAllAabbs(false);
    // Overlaps are undone without adding speed, or a prop squeezed by a millimetre would hop.
    getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    getSolverInfo().m_restitutionVelocityThreshold = kLeastBounceSpeed;
}

void Space::BulletWorld::solveConstraints(btContactSolverInfo& info) {
    // By now Bullet has found the contacts but not solved them, so they can still be changed; the
    // impulses that CollectContacts reads exist after the solve.
    space.PrepareContacts();
    btDiscreteDynamicsWorld::solveConstraints(info);
    space.CollectContacts();
}

Space::Space() : configuration(SmallPools()), dispatcher(&configuration), world(*this) {}

void Space::Add(Proxy& proxy) {
    proxies.push_back(&proxy);
    ++addedSinceBalancing;
    anyStale = true;
}

void Space::Remove(Proxy& proxy) {
    // The binary search relies on `proxies` being sorted by id, which holds as ids count up and
    // new proxies go to the end.
    proxies.erase(std::ranges::lower_bound(proxies, proxy.id, {}, &Proxy::id));
}

void Space::Step() {
    for (Rigid* rigid : rigids) rigid->ReadObject();
    FollowObjects();
    // Comes after the proxies have followed, as the compounds are made from their shapes and
    // places.
    for (Rigid* rigid : rigids) rigid->Prepare();
    for (int substep = 0; substep < kSubsteps; ++substep) {
        for (Rigid* rigid : rigids) rigid->BeginSubstep(1.0f / kSubsteps);
        // With 0 as the limit of substeps, Bullet takes a single step of just this length.
        world.stepSimulation(Clock::kPhysicsStep / kSubsteps, 0);
        for (Rigid* rigid : rigids) rigid->EndSubstep();
    }
    for (Rigid* rigid : rigids) rigid->Finish();
    CollectTouches();
    // Counted after CollectTouches, which compares `movedAt` with the current step.
    ++stepCount;
    touches.Report();
}

void Space::Show(float fraction) {
    for (Rigid* rigid : rigids) rigid->Show(fraction);
}

void Space::FollowObjects() {
    anyStale = false;
    for (Proxy* proxy : proxies) proxy->Follow();
    if (addedSinceBalancing > kAddedBeforeBalancing) {
        broadphase.optimize();
        addedSinceBalancing = 0;
    }
}

bool Space::MayMeet(const Collider& a, const Collider& b) const {
    if (!meetingLayers[a.Owner().GetLayer().index].Has(b.Owner().GetLayer())) return false;
    return std::ranges::none_of(a.ignored, [&](const Ref<Collider>& entry) { return entry.Get() == &b; });
}

void Space::PrepareContacts() {
    ForEachManifold(dispatcher, [&](btPersistentManifold& manifold, Proxy& a, Proxy& b) {
        // An emptied manifold gives the solver nothing to push apart.
        if (!MayMeet(a.collider, b.collider)) return manifold.clearManifold();
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            btManifoldPoint& point = manifold.getContactPoint(index);
            // Friction of 0.2 on 0.8 gives 0.5, while the bouncier of the two decides the bounce.
            point.m_combinedFriction = (a.collider.friction + b.collider.friction) / 2;
            point.m_combinedRestitution = std::max(a.collider.bounce, b.collider.bounce);
        }
    });
}

void Space::CollectContacts() {
    ForEachManifold(dispatcher, [&](btPersistentManifold& manifold, Proxy& a, Proxy& b) {
        if (a.role == kCharacter || b.role == kCharacter) return;
        const btManifoldPoint* deepest = &manifold.getContactPoint(0);
        bool pressed = false;
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            const btManifoldPoint& point = manifold.getContactPoint(index);
            if (point.getDistance() < deepest->getDistance()) deepest = &point;
            pressed |= point.getAppliedImpulse() > 0;
        }
        const Touches::Spot spot{FromBullet(deepest->getPositionWorldOnB()), FromBullet(deepest->m_normalWorldOnB),
                                 ArrivalOf(b) - ArrivalOf(a)};
        // Bullet also keeps contacts across a small gap, so it matters whether the solver had to
        // push or the solids overlap.
        touches.Meet(a, b, spot, pressed || deepest->getDistance() < 0);
    });
}

void Space::CollectTouches() {
    std::vector<std::pair<Proxy*, Proxy*>> pushes;
    const btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int index = 0; index < pairs.size(); ++index) {
        Proxy* a = Proxy::Of(*pairs[index].m_pProxy0);
        Proxy* b = Proxy::Of(*pairs[index].m_pProxy1);
        // Equal `rigid` means the same body, or no body on either side.
        if (!a || !b || a->rigid == b->rigid || !MayMeet(a->collider, b->collider)) continue;
        // When neither has moved in this step, the touch is carried over and no geometry is
        // tested.
        if (a->movedAt < stepCount && b->movedAt < stepCount) {
            touches.Keep(*a, *b);
        } else if (a->IsTrigger() || b->IsTrigger()) {
            // One of the two has a body, and what has a body is convex.
            if (!a->rigid) std::swap(a, b);
            if (Overlaps(a->Convex(), a->object.getWorldTransform(), b->object)) touches.Overlap(*a, *b);
        } else {
            pushes.push_back(a->role == kPusher ? std::pair(a, b) : std::pair(b, a));
        }
    }
    for (const auto& [pusher, other] : pushes) TouchAsPusher(*pusher, *other);
}

void Space::TouchAsPusher(Proxy& pusher, Proxy& other) {
    const auto near = FindNearest(pusher.Convex(), pusher.object.getWorldTransform(), other.object, kTouching);
    if (!near) return;
    const Vec3 point = FromBullet(near->point);
    const Vec3 normal = FromBullet(near->normal);
    touches.Meet(pusher, other, {point, normal, ArrivalOf(other) - ArrivalOf(pusher)}, true);

    if (!other.rigid || !other.rigid->IsDynamic() || pusher.rigid->IsResting()) return;
    // The normal points from the other solid to the pusher, so downwards means that the other lies
    // on top; awake, it can go along or fall.
    if (normal.y < -kSteepestShove) other.rigid->Wake();
    if (std::abs(normal.y) > kSteepestShove) return;
    const Vec3 away = Normalized(Vec3(-normal.x, 0, -normal.z));
    // Overlap has a negative distance and adds speed: moving at 1 m/s with 0.05 m of overlap gives
    // 1 + 0.6 = 1.6, cut to 1.3 below. The push force over one step makes the largest impulse.
    const float speed = std::max(glm::dot(ArrivalOf(pusher), away), 0.0f) - near->distance * kShovePerDepth;
    other.rigid->Shove(point, away, std::min(speed, kFastestShove), pusher.rigid->body.pushForce * Clock::kPhysicsStep);
}

}
