#pragma once

#include <memory>

#include "engine/core/math.h"

class dtCrowd;
struct dtCrowdAgent;

namespace engine::inline navigation {

class NavMesh;

/// How an agent walks, as the crowd needs to know it.
struct Gait {
    float radius;
    float height;
    float speed;
    float acceleration;
    /// How hard it keeps clear of the others.
    float separation;
};

/// The agents of one navigation mesh, which steer round each other as they follow their paths.
class Crowd {
public:
    Crowd(const NavMesh& mesh, int maxAgents);
    ~Crowd();

    const NavMesh& Mesh() const { return mesh; }
    /// A slot for an agent standing near `position`; -1 if the crowd is full or nothing walkable is near.
    int Add(Vec3 position, const Gait& gait);
    void Remove(int slot);
    void Change(int slot, const Gait& gait);
    /// Whether there is a way to `point`, or to as near to it as the mesh goes.
    bool Aim(int slot, Vec3 point);
    void Halt(int slot);
    void Update(float seconds);

    const dtCrowdAgent& Agent(int slot) const;

private:
    const NavMesh& mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
};

}
