/*
 * Wraps a Detour crowd whose agents walk one navigation mesh. `Add` snaps an agent to the mesh and
 * returns the slot that the other calls take; it is passed straight on to Detour, so it must not
 * be used after `Remove`. `Aim` only asks for a way, and `Update` then finds it and moves the
 * agents. The mesh is held by reference and must outlive the crowd.
 */
#include "engine/navigation/crowd.h"

#include <DetourCrowd.h>

#include "engine/navigation/nav_mesh.h"

namespace engine::inline navigation {
namespace {

dtCrowdAgentParams ParametersOf(const Gait& gait) {
    dtCrowdAgentParams parameters{};
    parameters.radius = gait.radius;
    parameters.height = gait.height;
    parameters.maxSpeed = gait.speed;
    parameters.maxAcceleration = gait.acceleration;
    // Each looks out for the others within a few of its own strides.
    parameters.collisionQueryRange = gait.radius * 12;
    // A radius of 0.05 gives 0.6 m for noticing neighbours and 1.5 m for shortening the path.
    parameters.pathOptimizationRange = gait.radius * 30;
    parameters.separationWeight = gait.separation;
    parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                             DT_CROWD_OPTIMIZE_TOPO | (gait.separation > 0 ? DT_CROWD_SEPARATION : 0);
    parameters.obstacleAvoidanceType = 3;
    return parameters;
}

}

Crowd::Crowd(const NavMesh& mesh, int maxAgents) : mesh(mesh), crowd(dtAllocCrowd(), dtFreeCrowd) {
    // Filter 0 is the one that agents use, since `ParametersOf` leaves their filter type at zero;
    // it gets the mesh's rules so that both agree on what is walkable.
    crowd->init(std::max(maxAgents, 1), mesh.Shape().agentRadius * 4, &mesh.Detour());
    *crowd->getEditableFilter(0) = mesh.Filter();
}

Crowd::~Crowd() = default;

int Crowd::Add(Vec3 position, const Gait& gait) {
    const auto standing = mesh.Nearest(position);
    // Checked first because Detour would still hand out a slot off the mesh, for an agent that
    // cannot walk.
    if (!standing) return -1;
    const dtCrowdAgentParams parameters = ParametersOf(gait);
    return crowd->addAgent(&standing->x, &parameters);
}

void Crowd::Remove(int slot) {
    crowd->removeAgent(slot);
}

void Crowd::Change(int slot, const Gait& gait) {
    const dtCrowdAgentParams parameters = ParametersOf(gait);
    crowd->updateAgentParameters(slot, &parameters);
}

bool Crowd::Aim(int slot, Vec3 point) {
    // A goal up on the furniture counts as the floor below it.
    const Vec3 reach(0.5f, 2, 0.5f);
    dtPolyRef polygon = 0;
    Vec3 nearest;
    // The search succeeds even when the box is empty, so the polygon is what tells; zero means
    // that none was found.
    crowd->getNavMeshQuery()->findNearestPoly(&point.x, &reach.x, crowd->getFilter(0), &polygon, &nearest.x);
    return polygon && crowd->requestMoveTarget(slot, polygon, &nearest.x);
}

void Crowd::Halt(int slot) {
    crowd->resetMoveTarget(slot);
}

void Crowd::Update(float seconds) {
    // With no time passed, path searches do not advance either.
    if (seconds > 0) crowd->update(seconds, nullptr);
}

const dtCrowdAgent& Crowd::Agent(int slot) const {
    return *crowd->getAgent(slot);
}

}
