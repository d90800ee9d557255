/*
 * Answers questions about a built mesh through one Detour query. Most of them first snap a point
 * to a polygon, because Detour starts its searches from a polygon and a point on it. The query's
 * search nodes are reused by each call, so even the `const` methods must not run at the same time
 * on one mesh. Vectors are passed as the address of their first of three floats.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine::inline navigation {
namespace {

// Bounds both the polygons of a way and its corners, which lie in arrays on the stack.
constexpr int kLongestPath = 256;

/// Detour asks for chance through a plain function, so a query lends it the world's generator while it runs.
Random* lent = nullptr;

// Detour expects a number from 0 up to but not including 1.
float Draw() {
    return lent->Float(0, 0.99999f);
}

// Clears the pointer on every way out of the query. There is just one pointer, so loans must not
// nest: the inner one would end the outer.
struct Lend {
    explicit Lend(Random& random) { lent = &random; }
    ~Lend() { lent = nullptr; }
};

}

NavMesh::NavMesh()
    : mesh(dtAllocNavMesh(), dtFreeNavMesh),
      query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery),
      filter(std::make_unique<dtQueryFilter>()) {}

// Defined here because deleting the filter needs its complete type, which the header only
// declares.
NavMesh::~NavMesh() = default;

int NavMesh::PolygonCount() const {
    // Through a const reference the public `getTile` is chosen; Detour's other overload is
    // private. The whole mesh is one tile, so its count is the total.
    const dtNavMesh& detour = *mesh;
    const dtMeshTile* tile = detour.getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, Vec3 reach) const {
    dtPolyRef polygon = 0;
    Vec3 nearest;
    // Finding nothing within reach is still a success to Detour, with a polygon of zero, so both
    // are checked.
    if (dtStatusFailed(query->findNearestPoly(&point.x, &reach.x, filter.get(), &polygon, &nearest.x)) || !polygon) {
        return std::nullopt;
    }
    return nearest;
}

std::optional<Vec3> NavMesh::RandomPoint(Random& random) const {
    const Lend lend(random);
    dtPolyRef polygon = 0;
    Vec3 point;
    if (dtStatusFailed(query->findRandomPoint(filter.get(), Draw, &polygon, &point.x))) return std::nullopt;
    return point;
}

std::optional<Vec3> NavMesh::RandomPointAround(Vec3 center, float radius, Random& random) const {
    const Vec3 reach(radius, shape.agentHeight * 4, radius);
    dtPolyRef start = 0;
    Vec3 from;
    if (dtStatusFailed(query->findNearestPoly(&center.x, &reach.x, filter.get(), &start, &from.x)) || !start) {
        return std::nullopt;
    }
    // Any point of the circle, as evenly as its area, and then as far towards it as a walk over the mesh goes.
    const float angle = random.Float(0, 2 * kPi);
    // The root makes up for area growing with the square of distance: a draw of 0.25 gives half
    // the radius, and the inner half holds a quarter of the circle.
    const float distance = radius * std::sqrt(random.Float());
    const Vec3 towards = from + Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
    std::array<dtPolyRef, kLongestPath> polygons{};
    int count = 0;
    Vec3 point;
    if (dtStatusFailed(query->moveAlongSurface(start, &from.x, &towards.x, filter.get(), &point.x, polygons.data(),
                                               &count, kLongestPath)) ||
        count == 0) {
        return std::nullopt;
    }
    // The move along the surface does not settle the height, so it is read from the last polygon
    // visited, the one that the point lies on.
    query->getPolyHeight(polygons[count - 1], &point.x, &point.y);
    return point;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to, bool partial) const {
    const Vec3 reach(0.5f, 1, 0.5f);
    dtPolyRef start = 0, end = 0;
    Vec3 first, last;
    query->findNearestPoly(&from.x, &reach.x, filter.get(), &start, &first.x);
    query->findNearestPoly(&to.x, &reach.x, filter.get(), &end, &last.x);
    if (!start || !end) return {};

    std::array<dtPolyRef, kLongestPath> polygons{};
    int count = 0;
    const dtStatus found =
        query->findPath(start, end, &first.x, &last.x, filter.get(), polygons.data(), &count, kLongestPath);
    if (dtStatusFailed(found) || count == 0) return {};
    // An unreachable goal is no failure to Detour: it returns the way to the nearest polygon it
    // found, and marks it partial.
    if (dtStatusDetail(found, DT_PARTIAL_RESULT)) {
        if (!partial) return {};
        // The way ends on the polygon nearest to the goal, at its point nearest to it.
        query->closestPointOnPoly(polygons[count - 1], &to.x, &last.x, nullptr);
    }

    std::array<Vec3, kLongestPath> corners{};
    int cornerCount = 0;
    // Pulls the chain of polygons taut, leaving points only where the way bends; across an open
    // floor that is just the two ends.
    query->findStraightPath(&first.x, &last.x, polygons.data(), count, &corners[0].x, nullptr, nullptr, &cornerCount,
                            kLongestPath);
    return {corners.begin(), corners.begin() + cornerCount};
}

bool NavMesh::IsStraightWalk(Vec3 from, Vec3 to) const {
    const Vec3 reach(0.5f, 1, 0.5f);
    dtPolyRef start = 0;
    Vec3 first;
    query->findNearestPoly(&from.x, &reach.x, filter.get(), &start, &first.x);
    if (!start) return false;
    float hitAt = 0;
    Vec3 normal;
    std::array<dtPolyRef, kLongestPath> polygons{};
    int count = 0;
    if (dtStatusFailed(query->raycast(start, &first.x, &to.x, filter.get(), &hitAt, &normal.x, polygons.data(), &count,
                                      kLongestPath))) {
        return false;
    }
    // An unhindered ray reports a huge number, and a blocked one the fraction of the way to the
    // wall: 0.4 for a wall 4 m along a walk of 10 m.
    return hitAt > 1;
}

}
