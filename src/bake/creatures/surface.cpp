/*
 * Joins, trims and extends triangle meshes whose corners are indices into the vertex list, so
 * whatever moves a vertex also rewrites its corners.
 */
#include "bake/creatures/surface.h"

#include <limits>

namespace bake::inline creatures {

void Surface::Append(const Surface& other) {
    // Has to be read before the insert: with 10 vertices here, the other's corner 0 becomes 10.
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& [a, b, c] : other.triangles) triangles.push_back({first + a, first + b, first + c});
}

// Numbers the vertices as the corners first meet them: a lone triangle 7, 2, 9 becomes 0, 1, 2.
void Surface::Compact() {
    constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> moved(vertices.size(), kUnused);
    std::vector<SurfaceVertex> kept;
    for (SurfaceTriangle& triangle : triangles) {
        for (uint32_t& corner : triangle) {
            if (moved[corner] == kUnused) {
                moved[corner] = uint32_t(kept.size());
                kept.push_back(vertices[corner]);
            }
            corner = moved[corner];
        }
    }
    vertices = std::move(kept);
}

void Surface::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Both halves keep the quad's winding, so they face the same way.
    triangles.push_back({a, b, c});
    triangles.push_back({a, c, d});
}

Vec3 Surface::AreaNormal(const SurfaceTriangle& triangle) const {
    const Vec3 origin = vertices[triangle[0]].position;
    return glm::cross(vertices[triangle[1]].position - origin, vertices[triangle[2]].position - origin);
}

}
