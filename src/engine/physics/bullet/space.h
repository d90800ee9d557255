#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <array>
#include <optional>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/proxy.h"
#include "engine/physics/bullet/rigid.h"
#include "engine/physics/bullet/touches.h"
#include "engine/physics/query.h"
#include "engine/physics/triangles.h"

namespace engine::inline physics {

/// Bullet's world, the colliders and bodies in it, and the order of a step.
class Space {
public:
    Space();

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    void Add(Rigid& rigid) { rigids.push_back(&rigid); }
    void Remove(Rigid& rigid) { std::erase(rigids, &rigid); }
    uint64_t NextId() { return ++lastId; }
    uint64_t StepCount() const { return stepCount; }
    /// Some collider must be built before the next question is answered.
    void NoteStale() { anyStale = true; }

    void Step();
    void Show(float fraction);

    /// Whether neither the layers nor an ignored pair keep two colliders from meeting.
    bool MayMeet(const Collider& a, const Collider& b) const;
    void WakeWithin(const Bounds& bounds);

    std::vector<Hit> Ray(Vec3 origin, Vec3 direction, float length, const Filter& filter);
    std::optional<Hit> Sweep(const btConvexShape& shape, const btTransform& pose, Vec3 direction, float length,
                             const Filter& filter);
    std::vector<Collider*> Overlap(const btConvexShape& shape, const btTransform& pose, const Filter& filter);
    /// The colliders within `reach` of a shape, each with its gap as the distance.
    std::vector<Hit> Near(const btConvexShape& shape, const btTransform& pose, float reach, const Filter& filter);
    /// The forms of every solid collider without a body that passes a filter.
    Forms Scenery(const Filter& filter);

private:
    /// Lets the space see and change the contacts of each substep, and leaves kinematic velocities to it.
    class BulletWorld : public btDiscreteDynamicsWorld {
    public:
        explicit BulletWorld(Space& space);

    private:
        void solveConstraints(btContactSolverInfo& info) override;
        void saveKinematicState(btScalar) override {}

        Space& space;
    };

    btDefaultCollisionConfiguration configuration;
    btSequentialImpulseConstraintSolver solver;

public:
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    BulletWorld world;
    Touches touches;
    /// For each layer, the layers that it meets.
    std::array<LayerMask, 32> meetingLayers;

private:
    void FollowObjects();
    /// Gives the solver's contacts their materials, and drops those that are to be ignored.
    void PrepareContacts();
    void CollectContacts();
    /// Finds what the solver does not: overlaps with triggers and the contacts of creatures.
    void CollectTouches();
    void TouchAsPusher(Proxy& pusher, Proxy& other);
    /// The colliders that pass a filter and that a box may meet on its way, oldest first.
    std::vector<Proxy*> Candidates(const Bounds& box, Vec3 direction, float length, const Filter& filter);

    /// In the order of their ids.
    std::vector<Proxy*> proxies;
    std::vector<Rigid*> rigids;
    uint64_t lastId = 0;
    uint64_t stepCount = 0;
    int addedSinceBalancing = 0;
    bool anyStale = false;
};

}
