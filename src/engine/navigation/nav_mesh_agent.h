#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::inline navigation {

class Crowd;
class NavMeshSurface;

/// Walks its object over a navigation mesh to a destination, round walls and the other agents. The object's position
/// is its feet; moving the object by hand puts the agent there.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    /// Heads for the point of the mesh nearest to `point`, and tells whether there is one. Off the mesh, it heads there
    /// once it is on.
    bool SetDestination(Vec3 point);
    /// Stops where it is and forgets its destination.
    void ResetPath();
    /// Puts it at the point of the mesh nearest to `point`.
    void Warp(Vec3 point);

    bool IsOnMesh() const { return slot >= 0; }
    /// Whether it has a destination, until `ResetPath`, and how far along the way it still is; 0 while the way is being
    /// found.
    bool HasPath() const;
    /// Whether its way has not been found yet.
    bool IsPathPending() const;
    float RemainingDistance() const;
    Vec3 Velocity() const;
    Vec3 Destination() const { return destination; }

    /// In metres a second, and metres a second each second.
    float speed = 0.5f;
    float acceleration = 4;
    /// How fast it turns to face where it goes, in degrees a second; 0 leaves its rotation alone.
    float angularSpeed = 540;
    /// It counts as there this near its destination.
    float stoppingDistance = 0.05f;
    float radius = 0.05f;
    float height = 0.1f;
    /// How hard it keeps clear of other agents.
    float separation = 2;
    /// The mesh that it walks; the first in the scene if none is given.
    Ref<NavMeshSurface> surface;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    /// Joins its surface's crowd where it stands.
    void Join();
    void Leave();
    /// Takes in what changed outside the crowd: its gait, or its object's place.
    void CatchUp();
    /// Catches up with the crowd's move.
    void Follow(float seconds);
    Crowd* Walkers() const;

    int slot = -1;
    Crowd* crowd = nullptr;
    Vec3 destination{0};
    bool wanted = false;
    /// It has come as near to its destination as it will.
    bool arrived = false;
    /// Where it last put its object, to tell when something else has moved it.
    Vec3 placed{0};
};

}
