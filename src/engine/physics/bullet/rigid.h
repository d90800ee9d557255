#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine::inline physics {

class Body;
class Proxy;
class Space;
class Wheels;

inline constexpr float kLeastMass = 0.001f;

/// One body in Bullet's world, with its solid colliders as one compound shape.
class Rigid {
public:
    Rigid(Space& space, Body& body);
    ~Rigid();
    Rigid(const Rigid&) = delete;

    void Add(Proxy& member);
    void Remove(Proxy& member);
    /// Has the compound built again before the next step.
    void Invalidate() { stale = true; }

    /// Takes up the moves that the game made to its object.
    void ReadObject();
    /// Takes up the changes to its colliders, fields and velocities.
    void Prepare();
    void BeginSubstep(float share);
    /// Takes back a move that went through something.
    void EndSubstep();
    /// Hands the step's outcome to the body, its object and its colliders.
    void Finish();
    /// Puts its object a fraction of the way through the last step.
    void Show(float fraction);

    void Wake();
    /// Brings the speed of `point` along `direction` up to `speed`, with no more than `maxImpulse`.
    void Shove(Vec3 point, Vec3 direction, float speed, float maxImpulse);

    bool IsPusher() const;
    bool IsDynamic() const { return !settings.kinematic; }
    bool IsResting() const { return !moving; }
    Vec3 LocalCenter() const { return center; }
    /// The collider behind a child of the compound.
    Proxy& Part(int index) const;

    Body& body;
    /// Its velocity before the contacts of the current substep.
    Vec3 arrival{0};

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        bool operator==(const Pose&) const = default;
    };

    /// The fields whose change needs a new Bullet body.
    struct Settings {
        float mass = 0;
        bool kinematic = false;
        bool pusher = false;
        bool useGravity = false;
        float drag = 0;
        float angularDrag = 0;
        Vec3 moveAxes{0};
        Vec3 turnAxes{0};
        bool operator==(const Settings&) const = default;
    };

    Settings WantedSettings() const;
    Pose ObjectPose() const;
    void WriteObject(const Pose& pose);
    btTransform CenterPose() const;
    btTransform CorePose() const;
    void Build();
    void BuildCompound();
    void BuildWheels();
    void Unbuild();
    void ApplyKick();
    void SleepIfSupported();
    void FollowAsKinematic();

    Space& space;
    std::vector<Proxy*> members;
    /// The solid members, in the order of the compound's children.
    std::vector<Proxy*> parts;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> bullet;
    /// The wheels under a dynamic body, if it has any.
    std::unique_ptr<Wheels> wheels;
    Settings settings;
    /// The centre of mass on its object.
    Vec3 center{0};
    /// The largest part, which stands in for the whole when a fast move is checked.
    const Proxy* core = nullptr;
    Vec3 coreBefore{0};
    /// The velocity that forces add over this step.
    Vec3 boost{0};

    Pose previous;
    Pose current;
    /// What was last written to or read from the object; anything else there is the game's doing.
    Pose shown;
    uint32_t seenMoves = 0;
    bool stale = true;
    bool isNew = true;
    bool placed = false;
    bool moving = false;
};

}
