/*
 * Builds a navigation mesh from triangles in one pass, as a single Detour tile. `Build` sizes the
 * grid, has `Rasterise` fill it and `Outline` turn its cells into polygons, then packs these into
 * data that the mesh owns. Each step works on what the one before left, and a failure in any of
 * them returns null, with smart pointers freeing the Recast structures made so far. Sizes are in
 * metres in the shape and in cells in `Grid`, and each library call needs the right one.
 */
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/triangles.h"

// Recast's pipeline: the triangles are rasterised into columns of solid spans, the tops of those with headroom become
// walkable cells, the cells are shrunk by the agent's radius, grouped into regions, traced round, and the outlines
// turned into convex polygons that Detour searches.
namespace engine::inline navigation {
namespace {

/// A larger grid would take too long to build as a level loads.
constexpr int kMostCells = 4096 * 4096;
// Six is the most that Detour takes; it refuses to pack polygons with more.
constexpr int kCornersPerPolygon = 6;
/// How far an outline may stray from the cells, in cells, and its longest edge, in metres.
constexpr float kOutlineError = 1.3f;
// With cells of 0.025 m this is about 32 cells.
constexpr float kLongestEdge = 0.8f;
/// The polygons' heights follow the ground to this many cells.
constexpr float kDetailSpacing = 6;
// In cell heights: 1 cm at the default of 0.01 m.
constexpr float kDetailError = 1;
// Put on every polygon and asked for by the filter; a polygon without any flag would never pass
// it.
constexpr unsigned short kWalkable = 1;

template <class T, void (*Free)(T*)>
struct Freeing {
    // Makes a Recast free function part of the pointer's type, so the pointer has no deleter to
    // store.
    void operator()(T* item) const { Free(item); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freeing<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freeing<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freeing<rcContourSet, rcFreeContourSet>>;
using Polygons = std::unique_ptr<rcPolyMesh, Freeing<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freeing<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

/// Grid sizes, in cells.
struct Grid {
    int walkableHeight, walkableClimb, walkableRadius;
};

bool Rasterise(rcContext& context, const Triangles& triangles, const NavMeshShape& shape, const Grid& grid,
               rcHeightfield& field) {
    // Points are read as packed floats and indices as three to a triangle. There must be at least
    // one point, or `front` has nothing to refer to.
    const auto* points = &triangles.points.front().x;
    const int pointCount = static_cast<int>(triangles.points.size());
    const int triangleCount = static_cast<int>(triangles.indices.size() / 3);
    // All begin as unwalkable and only those within the slope limit are marked. The steep ones are
    // still rasterised, so they stand as obstacles.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, shape.maxSlope, points, pointCount, triangles.indices.data(), triangleCount,
                            areas.data());
    if (!rcRasterizeTriangles(&context, points, pointCount, triangles.indices.data(), areas.data(), triangleCount,
                              field, grid.walkableClimb)) {
        return false;
    }
    // This filter adds walkable spans, such as the top of a low step, while the two after it take
    // away ledges and places without headroom. It goes first so that what it adds is tested too.
    rcFilterLowHangingWalkableObstacles(&context, grid.walkableClimb, field);
    rcFilterLedgeSpans(&context, grid.walkableHeight, grid.walkableClimb, field);
    rcFilterWalkableLowHeightSpans(&context, grid.walkableHeight, field);
    return true;
}

bool Outline(rcContext& context, const NavMeshShape& shape, const Grid& grid, rcCompactHeightfield& cells,
             rcPolyMesh& polygons, rcPolyMeshDetail& detail) {
    // Turns square metres into cells: 0.02 over cells of 0.025 by 0.025 is about 32. Regions under
    // four times that are merged into a neighbour where possible.
    const int minRegion = static_cast<int>(shape.minIsland / (shape.cellSize * shape.cellSize));
    // Shrinking comes first so that the regions cover only places where an agent's centre may be.
    // The regions are then grown from the distance field, which must exist by then.
    if (!rcErodeWalkableArea(&context, grid.walkableRadius, cells) || !rcBuildDistanceField(&context, cells) ||
        !rcBuildRegions(&context, cells, 0, minRegion, minRegion * 4)) {
        return false;
    }
    Contours contours(rcAllocContourSet());
    const int longest = static_cast<int>(kLongestEdge / shape.cellSize);
    if (!contours || !rcBuildContours(&context, cells, kOutlineError, longest, *contours)) return false;
    if (!rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, polygons)) return false;
    // Recast wants world units here, unlike the cells above: the defaults give samples 0.15 m
    // apart and an error of 1 cm.
    return rcBuildPolyMeshDetail(&context, polygons, cells, kDetailSpacing * shape.cellSize,
                                 kDetailError * shape.cellHeight, detail);
}

}

std::unique_ptr<NavMesh> NavMesh::Build(const Triangles& triangles, const NavMeshShape& shape,
                                        std::span<const Bounds> keepOut) {
    if (triangles.indices.empty()) return nullptr;
    // `make_unique` cannot reach the private constructor.
    std::unique_ptr<NavMesh> built(new NavMesh());
    built->shape = shape;
    for (const Vec3& point : triangles.points) built->extent.Add(point);
    Bounds& extent = built->extent;

    int width = 0, depth = 0;
    rcCalcGridSize(&extent.min.x, &extent.max.x, shape.cellSize, &width, &depth);
    // Widened before multiplying, as the product of two large sides would overflow an int. With
    // cells of 0.025 m the limit is a square of about 102 m a side.
    if (static_cast<int64_t>(width) * depth > kMostCells) {
        LogError("A navigation mesh of {} by {} cells is too fine to build.", width, depth);
        return nullptr;
    }
    // Rounded to the strict side: headroom and radius up, climb down. A radius of 0.06 over cells
    // of 0.025 is 2.4 and becomes 3; a climb of 0.035 over 0.01 is 3.5 and becomes 3.
    const Grid grid{
        .walkableHeight = static_cast<int>(std::ceil(shape.agentHeight / shape.cellHeight)),
        .walkableClimb = static_cast<int>(std::floor(shape.maxClimb / shape.cellHeight)),
        .walkableRadius = static_cast<int>(std::ceil(shape.agentRadius / shape.cellSize)),
    };

    // False turns off Recast's own log and timers.
    rcContext context(false);
    Heightfield field(rcAllocHeightfield());
    if (!field || !rcCreateHeightfield(&context, *field, width, depth, &extent.min.x, &extent.max.x, shape.cellSize,
                                       shape.cellHeight)) {
        return nullptr;
    }
    if (!Rasterise(context, triangles, shape, grid, *field)) return nullptr;
    Compact cells(rcAllocCompactHeightfield());
    if (!cells || !rcBuildCompactHeightfield(&context, grid.walkableHeight, grid.walkableClimb, *field, *cells)) {
        return nullptr;
    }
    // The compact cells hold all that is needed from here on, so the larger structure's memory is
    // given back early.
    field.reset();
    // Marked before `Outline` shrinks the cells, so that the agent's radius is kept clear of these
    // boxes as well as of walls.
    for (const Bounds& box : keepOut) rcMarkBoxArea(&context, &box.min.x, &box.max.x, RC_NULL_AREA, *cells);
    Polygons polygons(rcAllocPolyMesh());
    Detail detail(rcAllocPolyMeshDetail());
    if (!polygons || !detail || !Outline(context, shape, grid, *cells, *polygons, *detail)) return nullptr;
    // Detour would refuse an empty mesh too, and the message below would then blame its corners.
    if (polygons->npolys == 0) return nullptr;

    std::vector<unsigned short> flags(polygons->npolys, kWalkable);
    // Zeroed, so there are no off-mesh links. It only points into `polygons`, `detail` and
    // `flags`, which must live until the data has been made.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Metres again, not the cells of `grid`.
    params.walkableHeight = shape.agentHeight;
    params.walkableRadius = shape.agentRadius;
    params.walkableClimb = shape.maxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = shape.cellSize;
    params.ch = shape.cellHeight;
    // The tree lets searches by box, such as the one for the nearest polygon, skip most of the
    // tile.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Detour numbers corners in 16 bits and refuses a mesh with 65535 or more.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        LogError("A navigation mesh of {} polygons has too many corners.", polygons->npolys);
        return nullptr;
    }
    // With this flag the mesh frees the data once it has taken it. If `init` fails it has not, so
    // the data is freed here.
    if (dtStatusFailed(built->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    // The most nodes that one search may open. A search that runs out returns the best way so far,
    // marked partial.
    constexpr int kSearchNodes = 4096;
    if (dtStatusFailed(built->query->init(built->mesh.get(), kSearchNodes))) return nullptr;
    built->filter->setIncludeFlags(kWalkable);
    return built;
}

}
