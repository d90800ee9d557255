/*
 * Turns a field into a mesh of roughly the number of triangles asked for. MeshField samples the
 * field on a Grid, has Contour draw a dense surface through it and Simplify thin that out, then
 * pulls the remaining vertices back onto the field and gives them its normals. TurnEdges has to
 * come last, because it judges triangles by those positions and normals.
 */
#include "bake/creatures/mesher.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace bake::inline creatures {
namespace {

using Cell = glm::ivec3;

/// A field's distances at the corners of a regular grid around it.
class Grid {
public:
    Grid(const Field& field, float cell) : cell(cell) {
        Vec3 high{std::numeric_limits<float>::lowest()};
        for (const Shape& shape : field.shapes) {
            // Beyond the reach and the blend, two cells of room keep the surface off the outermost
            // corners, where Contour starts no edges.
            const float margin = shape.Reach() + shape.blend + 2 * cell;
            origin = glm::min(origin, glm::min(shape.a, shape.b) - margin);
            high = glm::max(high, glm::max(shape.a, shape.b) + margin);
        }
        // A span of 1.05 in cells of 0.1 gives 12 corners, which reach 1.1: one extra for the part
        // cell, and one because corners outnumber cells.
        size = Cell((high - origin) / cell) + 2;
        distances.resize(size_t(size.x) * size.y * size.z);
        for (int z = 0; z < size.z; ++z) {
            for (int y = 0; y < size.y; ++y) SampleRow(field, y, z);
        }
    }

    size_t Index(Cell at) const { return (size_t(at.z) * size.y + at.y) * size.x + at.x; }
    Vec3 Position(Cell at) const { return origin + Vec3(at) * cell; }
    float Distance(Cell at) const { return distances[Index(at)]; }
    size_t Count() const { return distances.size(); }
    Cell Size() const { return size; }

private:
    /// Far from the surface only the sign matters, so one sample stands for a run of corners.
    void SampleRow(const Field& field, int y, int z) {
        constexpr float kTrust = 0.6f;
        for (int x = 0; x < size.x;) {
            const float distance = field.Distance(Position({x, y, z}));
            // A distance of 0.55 with cells of 0.05 fills 5 corners. The trust allows for
            // distances being approximate, and the lower limit of 1 keeps the loop moving.
            const int run = std::clamp(int(std::abs(distance) * kTrust / cell) - 1, 1, size.x - x);
            std::fill_n(&distances[Index({x, y, z})], run, distance);
            x += run;
        }
    }

    float cell;
    Vec3 origin{std::numeric_limits<float>::max()};
    Cell size{0};
    std::vector<float> distances;
};

Cell Step(int axis) {
    return {axis == 0, axis == 1, axis == 2};
}

/// Surface nets: a quad for each grid edge that the surface crosses, joining one vertex in each cell around the edge.
Surface Contour(const Grid& grid) {
    Surface surface;
    std::vector<int> vertexOfCell(grid.Count(), -1);
    std::vector<int> crossings;
    const auto addCrossing = [&](Cell at, Vec3 point) {
        int& index = vertexOfCell[grid.Index(at)];
        if (index < 0) {
            index = int(surface.vertices.size());
            surface.vertices.emplace_back();
            crossings.push_back(0);
        }
        Vec3& mean = surface.vertices[index].position;
        // A running mean, so the vertex ends up amid its cell's crossings without a list of them.
        mean += (point - mean) / float(++crossings[index]);
        return uint32_t(index);
    };
    const auto crossEdge = [&](Cell at, int axis) {
        const float here = grid.Distance(at), there = grid.Distance(at + Step(axis));
        if ((here < 0) == (there < 0)) return;
        // With -0.01 here and 0.03 there the crossing lies a quarter of the way along. The signs
        // differ, so the divisor is not 0.
        const Vec3 point = glm::mix(grid.Position(at), grid.Position(at + Step(axis)), here / (here - there));
        Cell u = Step((axis + 1) % 3), v = Step((axis + 2) % 3);
        // Swapping the directions reverses the quad, so that it faces out of the solid whichever
        // end is inside.
        if (there < 0) std::swap(u, v);
        const std::array quad{addCrossing(at, point), addCrossing(at - u, point), addCrossing(at - u - v, point),
                              addCrossing(at - v, point)};
        surface.AddQuad(quad[0], quad[1], quad[2], quad[3]);
    };
    // The quads reach one cell back and each edge one corner on, so the outermost layer is left
    // out.
    for (int z = 1; z + 1 < grid.Size().z; ++z) {
        for (int y = 1; y + 1 < grid.Size().y; ++y) {
            for (int x = 1; x + 1 < grid.Size().x; ++x) {
                for (int axis = 0; axis < 3; ++axis) crossEdge({x, y, z}, axis);
            }
        }
    }
    return surface;
}

void Simplify(Surface& surface, float cell, int triangles) {
    // The simplifier sees a rippled copy. It would leave a straight limb no rings of vertices to bend at.
    const float rippleHeight = 0.5f * cell, rippleRate = 0.3f / cell;
    std::vector<Vec3> rippled;
    for (const SurfaceVertex& vertex : surface.vertices) {
        const Vec3 p = vertex.position;
        rippled.push_back(p + rippleHeight * glm::sin(Vec3(p.y + p.z, p.z, p.y) * rippleRate));
    }
    std::vector<uint32_t> indices;
    for (const SurfaceTriangle& triangle : surface.triangles)
        indices.insert(indices.end(), triangle.begin(), triangle.end());
    std::vector<uint32_t> kept(indices.size());
    // The simplifier counts in indices, three to a triangle, and keeps to existing vertices, so
    // its result fits the unrippled surface as well. The error limit is so loose that the triangle
    // count decides.
    kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), &rippled[0].x, rippled.size(),
                                 sizeof(Vec3), std::min(size_t(triangles) * 3, indices.size()), 1.0f, 0, nullptr));
    surface.triangles.clear();
    for (size_t i = 0; i < kept.size(); i += 3) surface.triangles.push_back({kept[i], kept[i + 1], kept[i + 2]});
    surface.Compact();
}

/// How well a triangle lies along the true surface: 1 at best, negative when it is folded over.
float Agreement(const Surface& surface, const SurfaceTriangle& triangle) {
    const Vec3 normal = surface.AreaNormal(triangle);
    const float length = glm::length(normal);
    if (length == 0) return -1;
    float least = 1;
    for (uint32_t corner : triangle)
        least = std::min(least, glm::dot(normal / length, surface.vertices[corner].normal));
    return least;
}

/// Turns the shared edge of two triangles wherever the pair then follows the surface better. This undoes folds.
void TurnEdges(Surface& surface) {
    std::map<std::pair<uint32_t, uint32_t>, size_t> owners;
    const auto claim = [&](size_t index) {
        const SurfaceTriangle& triangle = surface.triangles[index];
        for (int i = 0; i < 3; ++i) owners[{triangle[i], triangle[(i + 1) % 3]}] = index;
    };
    for (size_t index = 0; index < surface.triangles.size(); ++index) claim(index);
    for (size_t index = 0; index < surface.triangles.size(); ++index) {
        for (int i = 0; i < 3; ++i) {
            SurfaceTriangle& near = surface.triangles[index];
            const uint32_t a = near[i], b = near[(i + 1) % 3], c = near[(i + 2) % 3];
            const auto across = owners.find({b, a});
            if (across == owners.end()) continue;
            const size_t other = across->second;
            SurfaceTriangle& far = surface.triangles[other];
            // The corner of far that is neither a nor b: for corners 7, 4 and 9 and the edge from
            // 4 to 7, 20 - 4 - 7 = 9.
            const uint32_t d = far[0] + far[1] + far[2] - a - b;
            // If c and d are joined already, turning would put a second edge between them and
            // overwrite its owners.
            if (owners.contains({c, d}) || owners.contains({d, c})) continue;
            const SurfaceTriangle first{c, a, d}, second{d, b, c};
            // The worse triangle of each pair is compared, and a tie changes nothing, so an edge
            // is not turned back and forth.
            if (std::min(Agreement(surface, first), Agreement(surface, second)) <=
                std::min(Agreement(surface, near), Agreement(surface, far))) {
                continue;
            }
            near = first;
            far = second;
            // The old edge is gone in both directions; claiming again records the new one and the
            // outer edges that changed hands.
            owners.erase({a, b});
            owners.erase({b, a});
            claim(index);
            claim(other);
        }
    }
}

}

Surface MeshField(const Field& field, float cell, int triangles) {
    constexpr int kTurningPasses = 3;
    Surface surface = Contour(Grid(field, cell));
    // Simplify takes the address of the first vertex, so it must not be given an empty surface.
    if (surface.triangles.empty()) return surface;
    Simplify(surface, cell, triangles);
    for (SurfaceVertex& vertex : surface.vertices) {
        vertex.position = field.Project(vertex.position);
        // A step as wide as a cell evens out dents finer than the grid.
        vertex.normal = field.Normal(vertex.position, cell);
    }
    // A turn can make another worthwhile among triangles already visited, so the sweep is
    // repeated.
    for (int pass = 0; pass < kTurningPasses; ++pass) TurnEdges(surface);
    return surface;
}

}
