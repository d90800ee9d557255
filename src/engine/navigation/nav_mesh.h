#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine::inline core {
class Random;
}

namespace engine::inline physics {
struct Triangles;
}

namespace engine::inline scene {
template <class T>
class Type;
}

namespace engine::inline navigation {

/// The size of what walks a navigation mesh, and how finely the mesh follows the ground.
struct NavMeshShape {
    static void Describe(Type<NavMeshShape>& type);

    /// How far the mesh keeps from walls, and the headroom that it needs, in metres.
    float agentRadius = 0.05f;
    float agentHeight = 0.1f;
    /// The highest step up or down, and the steepest walkable slope in degrees.
    float maxClimb = 0.03f;
    float maxSlope = 40;
    /// The sampling grid across and up.
    float cellSize = 0.025f;
    float cellHeight = 0.01f;
    /// Islands smaller than this many square metres are dropped.
    float minIsland = 0.02f;
};

/// Where creatures can walk: polygons over the floors of a level, and the questions asked of them. Points are snapped
/// to the mesh within `reach`, half a box's size across and up.
class NavMesh {
public:
    /// Walks over `triangles`, but nowhere within `keepOut`; with no polygons, or when the grid would be too large,
    /// there is no mesh.
    static std::unique_ptr<NavMesh> Build(const Triangles& triangles, const NavMeshShape& shape,
                                          std::span<const Bounds> keepOut = {});
    ~NavMesh();

    const NavMeshShape& Shape() const { return shape; }
    const Bounds& Extent() const { return extent; }
    int PolygonCount() const;

    /// The point of the mesh nearest to `point`, if one is within reach.
    std::optional<Vec3> Nearest(Vec3 point, Vec3 reach = Vec3(0.5f, 1, 0.5f)) const;
    /// Any point of the mesh, each square metre as likely as any other.
    std::optional<Vec3> RandomPoint(Random& random) const;
    /// A point that can be walked to from `center` in a straight line, within `radius` of it.
    std::optional<Vec3> RandomPointAround(Vec3 center, float radius, Random& random) const;
    /// The corners of the shortest way from one point to another, both ends included; empty when there is none.
    /// With `partial`, a way towards an unreachable end goes as near to it as it can.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, bool partial = false) const;
    /// Whether a straight walk from one point to another stays on the mesh.
    bool IsStraightWalk(Vec3 from, Vec3 to) const;

    dtNavMesh& Detour() const { return *mesh; }
    const dtQueryFilter& Filter() const { return *filter; }

private:
    NavMesh();

    NavMeshShape shape;
    Bounds extent;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    std::unique_ptr<dtQueryFilter> filter;
};

}
