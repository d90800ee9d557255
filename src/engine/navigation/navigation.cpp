/*
 * Holds plain pointers to the surfaces and agents that are added to it and moves the agents after
 * physics. In AfterPhysics each agent first joins a crowd or catches up with it, then the crowds
 * in use are updated, and last the agents follow the result.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/clock.h"

namespace engine::inline navigation {

void Navigation::Add(NavMeshSurface& surface) {
    surfaces.push_back(&surface);
}

void Navigation::Remove(NavMeshSurface& surface) {
    if (surface.Agents()) Release(*surface.Agents());
    std::erase(surfaces, &surface);
}

void Navigation::Release(const Crowd& crowd) {
    for (NavMeshAgent* agent : agents) {
        if (agent->crowd == &crowd) agent->Leave();
    }
}

void Navigation::Add(NavMeshAgent& agent) {
    agents.push_back(&agent);
}

void Navigation::Remove(NavMeshAgent& agent) {
    std::erase(agents, &agent);
}

void Navigation::AfterPhysics() {
    const float seconds = Time().delta;
    std::vector<Crowd*> crowds;
    // Walks a copy, so the loop stays valid if a call changes `agents`.
    for (NavMeshAgent* agent : std::vector(agents)) {
        agent->crowd ? agent->CatchUp() : agent->Join();
        // Agents can share a crowd, so it is listed once and advances by `seconds` once a frame,
        // not once an agent.
        if (agent->crowd && std::ranges::find(crowds, agent->crowd) == crowds.end()) crowds.push_back(agent->crowd);
    }
    for (Crowd* crowd : crowds) crowd->Update(seconds);
    for (NavMeshAgent* agent : agents) {
        if (agent->crowd) agent->Follow(seconds);
    }
}

}
