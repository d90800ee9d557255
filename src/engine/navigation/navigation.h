#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace engine::inline navigation {

class Crowd;
class NavMeshAgent;
class NavMeshSurface;

/// Moves the agents over their surfaces in every frame, after physics and before the components' frames.
class Navigation : public System {
public:
    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

    /// Takes the agents off a crowd that is going.
    void Release(const Crowd& crowd);

    /// The first surface, which agents walk unless they are given another; none if there is none.
    NavMeshSurface* Main() const { return surfaces.empty() ? nullptr : surfaces.front(); }

    void AfterPhysics() override;

private:
    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavMeshAgent*> agents;
};

}
