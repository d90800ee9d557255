#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine::inline navigation {

class Crowd;

/// A navigation mesh over the level's scenery, and the crowd of agents that walk it. Scenery is every solid collider
/// without a body; loose props are left out, as they will be pushed about. The mesh is built on another thread once the
/// scene has loaded, so that loading takes no longer, and it is taken up half a second of game time later, or as soon
/// as something asks for it; the game is thus the same however fast the machine.
class NavMeshSurface : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;
    static void Describe(Type<NavMeshSurface>& type);

    /// Whether there is a mesh, which is waited for if it is being built, and built if it has not been.
    bool IsReady();
    /// Whether it is time that agents set out on it.
    bool IsDue() const;
    /// Builds it again, as the scenery is now, before this returns.
    void Build();
    /// The mesh, or none before it is ready or if nothing is walkable.
    const NavMesh* Mesh() const { return mesh.get(); }
    Crowd* Agents() const { return crowd.get(); }

    NavMeshShape shape;
    /// The scenery that counts is on these layers. What is tagged with one of `avoidTags`, and all below it, is kept
    /// out of the mesh: water is walked round, and neither over nor under.
    LayerMask layers;
    std::vector<std::string> avoidTags = {"Water"};
    /// The most agents that may walk it at once.
    int maxAgents = 32;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(const Scene&, LoadMode) override;

    /// Copies the scenery and sets a thread to work on it.
    void Start();
    void TakeUp(std::unique_ptr<NavMesh> built);

    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<Crowd> crowd;
    std::future<std::unique_ptr<NavMesh>> building;
    double startedAt = 0;
    bool built = false;
};

}
