/*
 * Ties a game body to a Bullet rigid body. A step runs ReadObject, Prepare, then BeginSubstep and
 * EndSubstep around each Bullet substep, and last Finish; Show later blends the object's pose over
 * that step. Bullet's transform sits at the centre of mass, so poses are shifted by `center` on
 * the way in and out. `stale` asks for a new Bullet body at the next Prepare, while `shown` and
 * `seenMoves` tell the game's moves from those written here. A pusher has no Bullet body, so
 * `bullet` may be null.
 */
#include "engine/physics/bullet/rigid.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/body.h"
#include "engine/physics/bullet/space.h"
#include "engine/physics/bullet/wheels.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

namespace engine::inline physics {
namespace {

constexpr float kSleepSpeed = 0.04f;
constexpr float kSleepSpin = 0.5f;
constexpr float kRollingFriction = 0.002f;
/// A kinematic body that seems faster than this was put somewhere else.
constexpr float kFastestKinematic = 40;
/// A new body this near above something rests on it.
constexpr float kRestingGap = 0.015f;
/// A move of more than this share of a body's thickness in one substep is checked along its way.
constexpr float kFastMove = 0.2f;
/// How deep a fast body is let into what it hits.
constexpr float kBite = 0.002f;
/// The size of a body that has nothing solid.
constexpr float kBareSize = 0.2f;

float Volume(const Proxy* part) {
    return part->shape.size.x * part->shape.size.y * part->shape.size.z;
}

/// Bullet's damping is the share lost in a second.
float Damping(float rate) {
    // Bullet keeps (1 - damping)^t of the speed after t seconds, which this turns into exp(-rate *
    // t). A rate of 0.5 gives 0.39, so 61% is left after a second.
    return 1 - std::exp(-rate);
}

}

Rigid::Rigid(Space& space, Body& body) : body(body), space(space), settings(WantedSettings()) {
    space.Add(*this);
}

Rigid::~Rigid() {
    Unbuild();
    for (Proxy* member : members) {
        member->rigid = nullptr;
        member->Invalidate();
    }
    space.Remove(*this);
}

void Rigid::Add(Proxy& member) {
    members.push_back(&member);
    stale |= !member.IsTrigger();
}

void Rigid::Remove(Proxy& member) {
    std::erase(members, &member);
    // The compound points at the member's shape, which is about to go.
    if (!member.IsTrigger()) Unbuild();
}

bool Rigid::IsPusher() const {
    return settings.pusher;
}

Proxy& Rigid::Part(int index) const {
    return *parts[std::clamp<int>(index, 0, std::ssize(parts) - 1)];
}

Rigid::Settings Rigid::WantedSettings() const {
    return {std::max(body.mass, kLeastMass),
            body.kinematic,
            body.kinematic && body.pushForce > 0,
            body.useGravity,
            body.drag,
            body.angularDrag,
            body.moveAxes,
            body.turnAxes};
}

Rigid::Pose Rigid::ObjectPose() const {
    return {body.Owner().Position(), body.Owner().Rotation()};
}

void Rigid::WriteObject(const Pose& pose) {
    body.Owner().SetPosition(pose.position);
    body.Owner().SetRotation(pose.rotation);
    // Read back instead of copying `pose`, as the object may return slightly different numbers,
    // and a difference from `shown` would count as a move by the game.
    shown = ObjectPose();
    seenMoves = body.Owner().MoveCount();
}

btTransform Rigid::CenterPose() const {
    return ToBullet(current.position + current.rotation * center, current.rotation);
}

void Rigid::ReadObject() {
    if (const Settings wanted = WantedSettings(); wanted != settings) {
        if (wanted.pusher != settings.pusher) body.InvalidateColliders();
        if (settings.kinematic && !wanted.kinematic) body.WakeUp();
        settings = wanted;
        stale = true;
    }

    previous = current;
    placed = false;
    if (isNew || seenMoves != body.Owner().MoveCount()) {
        const Pose pose = ObjectPose();
        seenMoves = body.Owner().MoveCount();
        placed = pose != shown;
        // After Show the object lies somewhere between `previous` and `current`. Shown at 1.4 on
        // the way from 1 to 2 and left alone by the game, it must not pull `current` back from 2.
        if (placed || isNew) current = pose;
        shown = pose;
        // A dynamic body put elsewhere jumps there without being blended. A kinematic one keeps
        // its old `previous`, from which FollowAsKinematic derives its velocity.
        if (isNew || !settings.kinematic) previous = current;
    }
}

void Rigid::Prepare() {
    const bool wasNew = std::exchange(isNew, false);
    const bool rebuilt = stale;
    if (stale) Build();
    if (settings.kinematic) return FollowAsKinematic();

    if (placed) bullet->setCenterOfMassTransform(CenterPose());
    // An undisturbed new body may start asleep. This has to be settled before ApplyKick, which
    // sets velocities just on an active body.
    if (wasNew && !body.disturbed) {
        SleepIfSupported();
    } else if (body.disturbed || placed || rebuilt) {
        Wake();
    }
    ApplyKick();
    if (wheels) wheels->Drive();
}

void Rigid::Build() {
    Unbuild();
    BuildCompound();
    stale = false;
    // A pusher gets no Bullet body; Space::TouchAsPusher does its shoving. The compound is still
    // built first, as that yields `center`.
    if (settings.pusher) return;

    const float mass = settings.kinematic ? 0 : settings.mass;
    btVector3 inertia = btVector3(1, 1, 1) * (mass * kBareSize * kBareSize / 6);
    if (!parts.empty()) compound->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    info.m_startWorldTransform = CenterPose();
    info.m_linearDamping = Damping(settings.drag);
    info.m_angularDamping = Damping(settings.angularDrag);
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    info.m_friction = 1;
    info.m_rollingFriction = info.m_spinningFriction = kRollingFriction;

    bullet = std::make_unique<btRigidBody>(info);
    bullet->setUserPointer(this);
    // Without this flag addRigidBody would overwrite the body's gravity with the world's.
    bullet->setFlags(BT_DISABLE_WORLD_GRAVITY);
    bullet->setGravity(ToBullet(settings.useGravity ? kGravity : Vec3(0)));
    bullet->setLinearFactor(ToBullet(settings.moveAxes));
    bullet->setAngularFactor(ToBullet(settings.turnAxes));
    if (settings.kinematic) bullet->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    const Role role = settings.kinematic ? kKinematic : kDynamic;
    // The flags must be in place by now, as Bullet tells static bodies from moving ones when they
    // are added. A mask of 0 keeps a body without solid parts from pairing with anything.
    space.world.addRigidBody(bullet.get(), role, parts.empty() ? 0 : PartnersOf(role));
    if (!settings.kinematic) BuildWheels();
}

void Rigid::BuildWheels() {
    std::vector<WheelCollider*> found = body.Owner().GetAllInChildren<WheelCollider>();
    std::erase_if(found, [&](const WheelCollider* wheel) { return wheel->AttachedBody() != &body; });
    if (!found.empty()) wheels = std::make_unique<Wheels>(space, body.Owner(), *bullet, found, center);
}

void Rigid::BuildCompound() {
    std::ranges::copy_if(members, std::back_inserter(parts), [](const Proxy* member) { return !member->IsTrigger(); });
    compound = std::make_unique<btCompoundShape>(false);
    center = Vec3(0);
    if (parts.empty()) return;

    float volume = 0;
    for (const Proxy* part : parts) {
        center += FromBullet(part->onBody.getOrigin()) * Volume(part);
        volume += Volume(part);
    }
    center /= volume;
    core = *std::ranges::max_element(parts, {}, Volume);
    // Bullet turns a body about the origin of its shape, so the children are shifted to bring the
    // centre of mass there.
    const btTransform fromCenter = ToBullet(-center, kNoRotation);
    for (const Proxy* part : parts) compound->addChildShape(fromCenter * part->onBody, part->shape.bullet.get());
}

void Rigid::Unbuild() {
    wheels.reset();
    if (bullet) {
        btVector3 low, high;
        // The bounds are taken while the shape still exists. Bodies that slept against this one
        // have to notice that it is gone.
        bullet->getAabb(low, high);
        space.world.removeRigidBody(bullet.get());
        if (!parts.empty()) space.WakeWithin({FromBullet(low), FromBullet(high)});
    }
    bullet.reset();
    compound.reset();
    parts.clear();
    core = nullptr;
    stale = true;
}

void Rigid::FollowAsKinematic() {
    moving = placed && current != previous;
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (moving) {
        const btTransform before = ToBullet(previous.position + previous.rotation * center, previous.rotation);
        // If a step lasts 0.02 s, a move of 0.1 m makes 5 m/s. One of 1 m makes 50, over the
        // limit: the body still gets its new place, but no velocity.
        btTransformUtil::calculateVelocity(before, CenterPose(), Clock::kPhysicsStep, linear, angular);
        if (linear.length() > kFastestKinematic) linear = angular = btVector3(0, 0, 0);
    }
    arrival = body.velocity = FromBullet(linear);
    body.angularVelocity = FromBullet(angular);
    body.kick = {};
    body.disturbed = false;
    if (!bullet) return;

    if (moving) bullet->setWorldTransform(CenterPose());
    bullet->setLinearVelocity(linear);
    bullet->setAngularVelocity(angular);
    bullet->setDeactivationTime(0);
    bullet->forceActivationState(moving ? ACTIVE_TAG : ISLAND_SLEEPING);
}

void Rigid::ApplyKick() {
    const Body::Kick kick = std::exchange(body.kick, {});
    body.disturbed = false;
    // The linear part of the kick is held back for BeginSubstep to add in shares; the spin goes in
    // at once.
    boost = kick.velocity * settings.moveAxes;
    if (!bullet->isActive()) return;

    const Vec3 twist = FromBullet(bullet->getInvInertiaTensorWorld() * ToBullet(kick.angularImpulse));
    Vec3 spin = (body.angularVelocity + kick.spin + twist) * settings.turnAxes;
    // A kick cannot lift the spin above maxSpin, but a body already faster keeps its pace: with
    // maxSpin 7 and a spin of 10, a kick to 12 ends at 10.
    const float limit = std::max(body.maxSpin, glm::length(body.angularVelocity));
    if (glm::length(spin) > limit) spin = Normalized(spin) * limit;
    bullet->setLinearVelocity(ToBullet(body.velocity * settings.moveAxes));
    bullet->setAngularVelocity(ToBullet(spin));
}

void Rigid::SleepIfSupported() {
    constexpr float kUpwards = 0.5f;
    bool supported = false;
    for (Proxy* part : parts) {
        const Filter filter{.accept = [&](const Collider& other) {
            return other.AttachedBody() != &body && space.MayMeet(part->collider, other);
        }};
        for (const Hit& near : space.Near(part->Convex(), part->object.getWorldTransform(), kRestingGap, filter)) {
            // ForEachManifold passes over sleeping pairs, so the touch has to be made known here.
            space.touches.AssumeTouching(part->collider, *near.collider);
            supported |= near.normal.y > kUpwards;
        }
    }
    if (supported) bullet->forceActivationState(ISLAND_SLEEPING);
}

void Rigid::Wake() {
    if (bullet && IsDynamic()) bullet->activate();
}

void Rigid::Shove(Vec3 point, Vec3 direction, float speed, float maxImpulse) {
    const btVector3 along = ToBullet(direction);
    const btVector3 arm = ToBullet(point) - bullet->getCenterOfMassPosition();
    // Takes `direction` as a unit vector. A point moving at 0.5 with a wanted speed of 1.3 lacks
    // 0.8; a denominator of 0.5 makes that an impulse of 1.6, if maxImpulse allows it.
    const float lacking = speed - bullet->getVelocityInLocalPoint(arm).dot(along);
    if (lacking <= 0) return;
    Wake();
    const float impulse = lacking / bullet->computeImpulseDenominator(ToBullet(point), along);
    bullet->applyImpulse(along * std::min(impulse, maxImpulse), arm);
    // Space shoves after Finish, and the next ApplyKick sets Bullet's velocity from the body's, so
    // the result must be stored there or be lost.
    body.velocity = FromBullet(bullet->getLinearVelocity());
    body.angularVelocity = FromBullet(bullet->getAngularVelocity());
}

void Rigid::BeginSubstep(float share) {
    if (!IsDynamic()) return;
    if (bullet->isActive()) bullet->setLinearVelocity(bullet->getLinearVelocity() + ToBullet(boost * share));
    arrival = FromBullet(bullet->getLinearVelocity());
    if (core) coreBefore = FromBullet(CorePose().getOrigin());
}

btTransform Rigid::CorePose() const {
    return bullet->getWorldTransform() * ToBullet(-center, kNoRotation) * core->onBody;
}

void Rigid::EndSubstep() {
    if (!IsDynamic() || !core || !bullet->isActive()) return;
    const Filter filter{.accept = [&](const Collider& other) {
        const Body* owner = other.AttachedBody();
        const bool blocks = !owner || (owner->kinematic && owner->pushForce <= 0);
        return blocks && space.MayMeet(core->collider, other);
    }};
    btVector3& position = bullet->getWorldTransform().getOrigin();
    const float thickness = std::min({core->shape.size.x, core->shape.size.y, core->shape.size.z});

    // Bullet's continuous collision leaves compounds out, so the largest part is swept here. Stopped just inside what
    // it meets, the body is bounced by the next substep as usual. A part already in touch may be toppling, and goes on.
    Vec3 travel = FromBullet(CorePose().getOrigin()) - coreBefore;
    if (const float length = glm::length(travel); length > thickness * kFastMove) {
        const btTransform from(CorePose().getBasis(), ToBullet(coreBefore));
        const auto hit = space.Sweep(core->Convex(), from, travel / length, length, filter);
        if (hit && hit->distance > 0) {
            // `depth` is how far the rest of the way leads past the surface. For 1 m straight down
            // to a floor met at 0.6, it is 0.4, and the body is lifted by 0.398.
            const float depth = -glm::dot(travel, hit->normal) * (1 - hit->distance / length);
            position += ToBullet(hit->normal * std::max(depth - kBite, 0.0f));
        }
    }

    // Whatever else happens, a part whose middle has passed through a surface is put back.
    travel = FromBullet(CorePose().getOrigin()) - coreBefore;
    const auto crossed = space.Ray(coreBefore, Normalized(travel), glm::length(travel) + kBite, filter);
    if (crossed.empty()) return;
    const Hit& surface = crossed.front();
    const float behind = glm::dot(surface.point - (coreBefore + travel), surface.normal);
    // With a thickness of 0.2, a middle 0.1 behind the surface is moved by 0.2 and ends 0.1 in
    // front of it.
    position += ToBullet(surface.normal * (behind + thickness / 2));
}

void Rigid::Finish() {
    if (!IsDynamic()) return;
    const bool wasMoving = std::exchange(moving, bullet->isActive());
    // A body that has just fallen asleep is still written once, so that its object gets the final
    // pose.
    if (!moving && !wasMoving) return;
    if (wheels) wheels->Report();
    const btTransform& pose = bullet->getWorldTransform();
    current.rotation = glm::normalize(FromBullet(pose.getRotation()));
    current.position = FromBullet(pose.getOrigin()) - current.rotation * center;
    body.velocity = FromBullet(bullet->getLinearVelocity());
    body.angularVelocity = FromBullet(bullet->getAngularVelocity());
    WriteObject(current);
    // The object is written first, as the members follow it. Follow may change the member list,
    // hence the copy.
    for (Proxy* member : std::vector(members)) member->Follow();
}

void Rigid::Show(float fraction) {
    if (!moving || body.kinematic || !IsDynamic()) return;
    // The game has moved the object since it was last written; its pose is left for the next
    // ReadObject to take up.
    if (seenMoves != body.Owner().MoveCount() && ObjectPose() != shown) return;
    WriteObject({Lerp(previous.position, current.position, fraction),
                 glm::slerp(previous.rotation, current.rotation, fraction)});
}

}
