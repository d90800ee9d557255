/*
 * Keeps a collider's Bullet object and broadphase entry in step with its scene object. Follow
 * returns at once if nothing has changed; otherwise it rebuilds through Leave and Enter when the
 * shape, scale or body is out of date, and ends in Place, which sets the pose and the box. The
 * role chosen in Enter decides, through PartnersOf, which other entries it can pair with.
 */
#include "engine/physics/bullet/proxy.h"

#include "engine/physics/body.h"
#include "engine/physics/bullet/space.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine::inline physics {
namespace {

/// Differences below this are the rounding of transforms, not changes.
constexpr float kSame = 1e-3f;
/// Pairs are found a little before they touch.
constexpr float kSlack = 0.01f;

bool IsSame(const btTransform& a, const btTransform& b) {
    // Opposite quaternions are the same rotation, hence the absolute value. The limit of 1 - 1e-5
    // is a turn of about half a degree.
    return a.getOrigin().distance(b.getOrigin()) < kSame &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1 - kSame * kSame * 10;
}

}

// Bullet's default filter pairs two entries if each one's mask holds the other's group, so the
// table is symmetric. A role added to one line needs its counterpart in the other.
int PartnersOf(Role role) {
    constexpr int kTriggers = kTrigger | kBodyTrigger;
    switch (role) {
        case kScenery: return kDynamic | kPusher | kBodyTrigger;
        case kCharacter: return kDynamic;
        case kPart: return kPusher | kTriggers;
        case kPusher: return kScenery | kPart | kPusher | kTriggers;
        case kTrigger: return kPart | kPusher | kBodyTrigger;
        case kBodyTrigger: return kScenery | kPart | kPusher | kTriggers;
        case kDynamic: return kScenery | kCharacter | kDynamic | kKinematic;
        case kKinematic: return kDynamic;
    }
    return 0;
}

Proxy::Proxy(Space& space, Collider& collider)
    : collider(collider), owner(collider.Owner()), id(space.NextId()), space(space) {
    object.setUserPointer(this);
    object.forceActivationState(ISLAND_SLEEPING);
    space.Add(*this);
}

Proxy::~Proxy() {
    // Without an entry it may never have been given a shape to take bounds from.
    if (object.getBroadphaseHandle()) WakeNeighbours();
    Leave();
    space.Remove(*this);
}

Proxy* Proxy::Of(const btBroadphaseProxy& entry) {
    // Entries in these groups give null, so that their user pointer is not read as a Proxy.
    if (entry.m_collisionFilterGroup & (kDynamic | kKinematic)) return nullptr;
    return static_cast<Proxy*>(static_cast<btCollisionObject*>(entry.m_clientObject)->getUserPointer());
}

void Proxy::Follow() {
    if (!stale && seenMoves == owner.MoveCount()) return;
    seenMoves = owner.MoveCount();
    movedAt = space.StepCount();
    // Runs before the pose changes, so it wakes what was near the old place.
    if (object.getBroadphaseHandle()) WakeNeighbours();

    const Body* body = collider.AttachedBody();
    Rigid* newRigid = body ? body->rigid.get() : nullptr;
    const Vec3 newScale = owner.Scale();
    // The tolerance grows with the scale: at (1, 1, 1) it is about 0.0017.
    if (stale || newRigid != rigid || glm::distance(newScale, scale) > kSame * glm::length(scale)) {
        // Leave needs the old `rigid`, which Enter overwrites. It also drops the broadphase entry,
        // so that Place makes a new one with the new role.
        Leave();
        scale = newScale;
        Enter(newRigid);
        stale = false;
    }
    Place();
}

void Proxy::Invalidate() {
    stale = true;
    space.NoteStale();
}

void Proxy::SetCenter(Vec3 center) {
    // Brings a stale shape up to date first, since a later Enter would replace the shape and lose
    // this offset.
    Follow();
    if (shape.offset.getOrigin() == ToBullet(center)) return;
    shape.offset.setOrigin(ToBullet(center));
    Place();
}

Bounds Proxy::WorldBounds() const {
    btVector3 low, high;
    shape.bullet->getAabb(object.getWorldTransform(), low, high);
    return {FromBullet(low), FromBullet(high)};
}

void Proxy::Enter(Rigid* body) {
    shape = Shape(collider.MakeSolid(scale));
    object.setCollisionShape(shape.bullet.get());
    // Bullet multiplies the other side's rolling friction by this.
    object.setFriction(1);
    rigid = body;
    // The order decides: a character keeps its role even if it is marked as a trigger or has a
    // body.
    if (collider.IsCharacter()) {
        role = kCharacter;
    } else if (collider.trigger) {
        role = rigid ? kBodyTrigger : kTrigger;
    } else {
        role = !rigid ? kScenery : rigid->IsPusher() ? kPusher : kPart;
    }
    if (rigid) rigid->Add(*this);
}

void Proxy::Leave() {
    if (rigid) rigid->Remove(*this);
    rigid = nullptr;
    if (btBroadphaseProxy* entry = object.getBroadphaseHandle()) {
        space.broadphase.destroyProxy(entry, &space.dispatcher);
        object.setBroadphaseHandle(nullptr);
    }
}

void Proxy::Place() {
    const btTransform pose = ToBullet(owner.Position(), owner.Rotation()) * shape.offset;
    object.setWorldTransform(pose);
    if (rigid && !IsTrigger()) {
        const Object& carrier = rigid->body.Owner();
        // The pose relative to the body. It stays the same while both move together, so the Rigid
        // is invalidated when the collider shifts on it and not whenever the body moves.
        const btTransform now = ToBullet(carrier.Position(), carrier.Rotation()).inverseTimes(pose);
        if (!IsSame(now, onBody)) {
            onBody = now;
            rigid->Invalidate();
        }
    }

    const Bounds bounds = WorldBounds();
    const btVector3 low = ToBullet(bounds.min - kSlack);
    const btVector3 high = ToBullet(bounds.max + kSlack);
    if (btBroadphaseProxy* entry = object.getBroadphaseHandle()) {
        space.broadphase.setAabb(entry, low, high, &space.dispatcher);
    } else {
        // Group and mask are fixed when the entry is made; the branch above updates the box alone.
        object.setBroadphaseHandle(space.broadphase.createProxy(low, high, shape.bullet->getShapeType(), &object, role,
                                                                PartnersOf(role), &space.dispatcher));
    }
}

void Proxy::WakeNeighbours() {
    if (role == kScenery) space.WakeWithin(WorldBounds());
}

}
