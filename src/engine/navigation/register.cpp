/*
 * Adds the Navigation system to a world, then enters the module's component types in the type
 * registry, each under a string name.
 */
#include "engine/navigation/register.h"

#include "engine/navigation/mind.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/spline.h"
#include "engine/navigation/spline_follower.h"
#include "engine/navigation/wander.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"

namespace engine::inline navigation {

void RegisterNavigation(World& world) {
    world.Add<Navigation>();
    // The names are strings of their own, so renaming a class in C++ leaves its registered name as
    // it was.
    Use<Types>()
        .Add<NavMeshSurface>("NavMeshSurface")
        .Add<NavMeshAgent>("NavMeshAgent")
        .Add<Mind>("Mind")
        .Add<Spline>("Spline")
        .Add<SplineFollower>("SplineFollower")
        .Add<Wander>("Wander");
}

}
