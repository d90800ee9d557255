/*
 * Builds a surface's mesh on another thread and swaps it in together with a new crowd. `Start`
 * copies the scenery and launches the build, `IsReady` collects the result and `TakeUp` replaces
 * the old mesh. `building` is valid from the launch until the result is collected. `built` is set
 * even when nothing was walkable, so that a fruitless build is not repeated at each question.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/scene/type.h"

namespace engine::inline navigation {
namespace {

/// A house takes about a tenth of a second to build on one core.
constexpr double kBuildTime = 0.5;
/// Further than any level is wide or deep.
constexpr float kEverywhere = 1000;

}

void NavMeshShape::Describe(Type<NavMeshShape>& type) {
    type.Field("agentRadius", &NavMeshShape::agentRadius)
        .Field("agentHeight", &NavMeshShape::agentHeight)
        .Field("maxClimb", &NavMeshShape::maxClimb)
        .Field("maxSlope", &NavMeshShape::maxSlope)
        .Field("cellSize", &NavMeshShape::cellSize)
        .Field("cellHeight", &NavMeshShape::cellHeight)
        .Field("minIsland", &NavMeshShape::minIsland);
}

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() {
    if (building.valid()) building.wait();
}

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Group(&NavMeshSurface::shape)
        .Field("layers", &NavMeshSurface::layers)
        .Field("avoidTags", &NavMeshSurface::avoidTags)
        .Field("maxAgents", &NavMeshSurface::maxAgents)
        .Method("Build", &NavMeshSurface::Build);
}

bool NavMeshSurface::IsReady() {
    if (building.valid()) {
        // `get` waits for the thread and leaves the future invalid, so each result is taken up
        // once.
        TakeUp(building.get());
    } else if (!built) {
        // `Build` calls back into this method, but by then `building` is valid and the first
        // branch ends the recursion.
        Build();
    }
    return mesh != nullptr;
}

bool NavMeshSurface::IsDue() const {
    // True with no build under way, so that asking can start one. Started at 10 s, a build is due
    // at 10.5 s whether its thread took 0.1 s or 0.4 s.
    return !building.valid() || Time().now >= startedAt + kBuildTime;
}

void NavMeshSurface::Build() {
    Start();
    IsReady();
}

void NavMeshSurface::Start() {
    // A build still running is waited for, and its result is dropped when `building` is assigned
    // below.
    if (building.valid()) building.wait();
    const auto avoided = [this](const Collider& collider) {
        return std::ranges::find(avoidTags, collider.Owner().Tag()) != avoidTags.end();
    };
    // The two filters share the layers and split them by tag, so a collider is either scenery or
    // kept out.
    const Filter scenery{.layers = layers, .accept = [&](const Collider& collider) { return !avoided(collider); }};
    const Filter avoid{.layers = layers, .accept = avoided};
    std::vector<Bounds> keepOut;
    for (const Collider* collider : Use<Physics>().OverlapBox(Vec3(0), Vec3(kEverywhere), kNoRotation, avoid)) {
        Bounds below = collider->WorldBounds();
        // The box keeps its top and reaches 1000 m further down, so the ground beneath it is kept
        // out too.
        below.min.y -= kEverywhere;
        keepOut.push_back(below);
    }
    // The scenery is gathered on the calling thread, and only the triangulating and building run
    // on the other. The thread gets its own copy of the shape, so later edits do not reach it.
    building =
        std::async(std::launch::async, [forms = Use<Physics>().Scenery(scenery), keepOut = std::move(keepOut),
                                        shape = shape] { return NavMesh::Build(forms.Triangulate(), shape, keepOut); });
    startedAt = Time().now;
}

void NavMeshSurface::TakeUp(std::unique_ptr<NavMesh> made) {
    built = true;
    // Its agents find their way again on the new mesh.
    if (crowd) Use<Navigation>().Release(*crowd);
    // The order matters: agents hold plain pointers to the crowd and are released before it goes,
    // and the crowd refers to the old mesh, so it goes before that is replaced.
    crowd.reset();
    mesh = std::move(made);
    if (mesh) crowd = std::make_unique<Crowd>(*mesh, maxAgents);
    if (!mesh) Report("Nothing here is walkable.");
}

void NavMeshSurface::OnSceneLoaded(const Scene&, LoadMode) {
    // Something may have asked for the mesh before the scene finished loading, and then there is
    // nothing to start.
    if (!built && !building.valid()) Start();
}

void NavMeshSurface::OnEnable() {
    Use<Navigation>().Add(*this);
}

void NavMeshSurface::OnDisable() {
    Use<Navigation>().Remove(*this);
}

}
