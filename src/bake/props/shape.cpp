/*
 * Builds and reworks triangle meshes held as a list of corners and a list of indices, three to a
 * triangle. Shapes grow through AddCorner followed by AddTriangle, AddFacing or Stitch; most other
 * methods change the shape in place and return it, so that calls can be chained. The order of a
 * triangle's corners decides which side is outward, and whatever mirrors or turns over a shape
 * must reverse it. Split measures each corner's height over a plane and leaves the cutting to
 * Clip.
 */
#include "bake/props/shape.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace bake::inline props {
namespace {

// Compared with twice the area: a right triangle with legs of 1e-5 gives 1e-10 and is dropped, one
// with legs of 1e-4 gives 1e-8 and stays.
constexpr float kNoArea = 1e-9f;
constexpr float kSamePlace = 1e-5f;

/// Outward, and twice the area long.
Vec3 FaceNormal(const Shape& shape, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 origin = shape.corners[a].position;
    return glm::cross(shape.corners[b].position - origin, shape.corners[c].position - origin);
}

Vec3 FaceNormal(const Shape& shape, size_t first) {
    return FaceNormal(shape, shape.indices[first], shape.indices[first + 1], shape.indices[first + 2]);
}

// Rounds a position to a grid, so that corners in one place share a map key even if their normals
// or uvs differ.
std::array<long, 3> Place(Vec3 position) {
    const Vec3 cell = position / kSamePlace;
    return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

// Expects absolute values; on a tie the earlier axis wins.
int LargestAxis(Vec3 v) {
    return v.x >= v.y && v.x >= v.z ? 0 : v.y >= v.z ? 1 : 2;
}

Corner Between(const Corner& a, const Corner& b, float t) {
    const Vec3 normal = glm::mix(a.normal, b.normal, t);
    // Opposite normals cancel out halfway, and a vector of no length can't be normalized, so `a`
    // lends its own.
    return {glm::mix(a.position, b.position, t), glm::length(normal) > kSamePlace ? glm::normalize(normal) : a.normal,
            glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

/// The part of a shape whose corners have a height of zero or less. `keepLevel` decides faces that lie in the plane.
Shape Clip(const Shape& shape, const std::vector<float>& heights, bool keepLevel) {
    Shape kept;
    // Keyed by the edge with its lower index first, so two triangles that cross it in opposite
    // directions share the new corner. A kept corner is the edge from itself to itself.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> made;
    const auto cornerOn = [&](uint32_t a, uint32_t b) {
        const auto [entry, isNew] = made.try_emplace(std::minmax(a, b), static_cast<uint32_t>(kept.corners.size()));
        if (isNew) {
            // Heights of 1 and -3 cut the edge at 1 / 4 of the way. The two have opposite signs
            // here, so the divisor is never zero.
            const float t = a == b ? 0 : heights[a] / (heights[a] - heights[b]);
            kept.AddCorner(Between(shape.corners[a], shape.corners[b], t));
        }
        return entry->second;
    };
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const uint32_t* face = &shape.indices[i];
        const auto [lowest, highest] = std::minmax({heights[face[0]], heights[face[1]], heights[face[2]]});
        // Skips triangles that are above the plane or only touch it. One with three zeros lies in
        // it, and stays only with `keepLevel`.
        if (lowest >= 0 && (highest > 0 || !keepLevel)) continue;
        std::vector<uint32_t> polygon;
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = face[k], b = face[(k + 1) % 3];
            if (heights[a] <= 0) polygon.push_back(cornerOn(a, a));
            if (heights[a] * heights[b] < 0) polygon.push_back(cornerOn(a, b));
        }
        // Cutting off one corner leaves four, which the fan turns into two triangles; cutting off
        // two leaves a single triangle.
        for (size_t k = 2; k < polygon.size(); ++k) kept.AddTriangle(polygon[0], polygon[k - 1], polygon[k]);
    }
    return kept;
}

}

uint32_t Shape::AddCorner(const Corner& corner) {
    corners.push_back(corner);
    return static_cast<uint32_t>(corners.size() - 1);
}

void Shape::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Slivers are left out silently, because their normal has no usable direction.
    if (glm::length(FaceNormal(*this, a, b, c)) > kNoArea) indices.insert(indices.end(), {a, b, c});
}

void Shape::AddFacing(uint32_t a, uint32_t b, uint32_t c) {
    // The corners need their normals beforehand: their sum tells which side is outward, and a
    // triangle that faces the other way has two corners swapped.
    if (glm::dot(FaceNormal(*this, a, b, c), corners[a].normal + corners[b].normal + corners[c].normal) < 0) {
        std::swap(b, c);
    }
    AddTriangle(a, b, c);
}

void Shape::Stitch(int rows, int columns, bool wrap) {
    // Takes the last rows * columns corners as the grid, so they must have been added row by row
    // with nothing after them.
    const size_t first = corners.size() - static_cast<size_t>(rows * columns);
    const auto at = [&](int row, int column) {
        return static_cast<uint32_t>(first + row * columns + column % columns);
    };
    for (int row = 0; row + 1 < rows; ++row) {
        // With `wrap` the last column joins the first: 3 rows of 4 give 16 triangles, against 12
        // without. Where a row shrinks to a point, AddTriangle drops the empty ones.
        for (int column = 0; column < (wrap ? columns : columns - 1); ++column) {
            AddTriangle(at(row, column), at(row, column + 1), at(row + 1, column + 1));
            AddTriangle(at(row, column), at(row + 1, column + 1), at(row + 1, column));
        }
    }
}

void Shape::Append(const Shape& other) {
    // Taken before the corners grow: after 4 corners, index 0 of `other` becomes 4. `other` must
    // not be this very shape, as AddBack's copy shows.
    const auto first = static_cast<uint32_t>(corners.size());
    corners.insert(corners.end(), other.corners.begin(), other.corners.end());
    for (uint32_t index : other.indices) indices.push_back(first + index);
}

Shape& Shape::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling. The
    // matrix needs an inverse, so no axis may be scaled to 0.
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
    for (Corner& corner : corners) {
        corner.position = Vec3(matrix * Vec4(corner.position, 1));
        corner.normal = glm::normalize(forNormals * corner.normal);
    }
    // A mirroring matrix turns triangles inside out; swapping two corners turns them back.
    if (glm::determinant(forNormals) < 0) {
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
    return *this;
}

Shape& Shape::Move(Vec3 offset) {
    for (Corner& corner : corners) corner.position += offset;
    return *this;
}

Shape& Shape::Paint(Vec3 color) {
    for (Corner& corner : corners) corner.color = color;
    return *this;
}

Shape& Shape::Tint(Vec3 color) {
    for (Corner& corner : corners) corner.color *= color;
    return *this;
}

Shape& Shape::Simplify(float error) {
    if (indices.empty()) return *this;
    // The target of 0 indices leaves `error` as the only limit, and it is relative to the size of
    // the mesh: 0.01 is one percent.
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &corners[0].position.x,
                                    corners.size(), sizeof(Corner), 0, error, 0, nullptr));
    // Drops the corners that no triangle uses any more and renumbers the indices to match.
    corners.resize(meshopt_optimizeVertexFetch(corners.data(), indices.data(), indices.size(), corners.data(),
                                               corners.size(), sizeof(Corner)));
    return *this;
}

Shape& Shape::SmoothNormals() {
    std::map<std::array<long, 3>, Vec3> sums;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 normal = glm::normalize(FaceNormal(*this, i));
        for (size_t k = 0; k < 3; ++k) {
            // Weighing by the angle at the corner hides the way in which quads were cut into triangles.
            const Vec3 here = corners[indices[i + k]].position;
            const Vec3 next = glm::normalize(corners[indices[i + (k + 1) % 3]].position - here);
            const Vec3 previous = glm::normalize(corners[indices[i + (k + 2) % 3]].position - here);
            // Rounding can push the dot product just past 1, where acos gives no number. A
            // square's corner weighs 90 degrees whether it lies in one triangle or is split into
            // 45 and 45.
            const float angle = std::acos(std::clamp(glm::dot(next, previous), -1.0f, 1.0f));
            sums.try_emplace(Place(here), Vec3(0)).first->second += normal * angle;
        }
    }
    for (Corner& corner : corners) {
        const auto sum = sums.find(Place(corner.position));
        // Corners without a triangle, or whose faces cancel out, keep the normal they had.
        if (sum != sums.end() && glm::length(sum->second) > kSamePlace) corner.normal = glm::normalize(sum->second);
    }
    return *this;
}

Shape& Shape::AddBack(float thickness) {
    Shape back = *this;
    for (Corner& corner : back.corners) {
        corner.normal = -corner.normal;
        // The normal is already reversed, so this moves the corner behind the front. No rim joins
        // the two sides.
        corner.position += corner.normal * thickness;
    }
    // Reversing the whole list also reverses each triangle: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    std::ranges::reverse(back.indices);
    Append(back);
    return *this;
}

Shape& Shape::ProjectUvs(float tile) {
    const Vec3 size = Extent().Size();
    Shape mapped;
    std::map<std::pair<uint32_t, int>, uint32_t> made;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const int facing = LargestAxis(glm::abs(FaceNormal(*this, i)));
        int u = (facing + 1) % 3, v = (facing + 2) % 3;
        // Lets u run along the longer side of the whole shape. On a box of 2 by 1 by 0.5, faces
        // towards Y start with u along Z and are swapped to X.
        if (size[v] > size[u]) std::swap(u, v);
        for (size_t k = i; k < i + 3; ++k) {
            // A corner shared by faces along different axes needs a separate uv for each, so it is
            // copied once per axis.
            const auto [entry, isNew] = made.try_emplace({indices[k], facing}, mapped.corners.size());
            if (isNew) {
                Corner corner = corners[indices[k]];
                corner.uv = Vec2(corner.position[u], corner.position[v]) / tile;
                mapped.AddCorner(corner);
            }
            mapped.indices.push_back(entry->second);
        }
    }
    return *this = std::move(mapped);
}

float Shape::Area() const {
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) area += glm::length(FaceNormal(*this, i)) / 2;
    return area;
}

Bounds Shape::Extent() const {
    Bounds bounds;
    for (const Corner& corner : corners) bounds.Add(corner.position);
    return bounds;
}

Halves Split(const Shape& shape, Vec3 normal, float offset) {
    std::vector<float> heights;
    for (const Corner& corner : shape.corners) {
        const float height = glm::dot(normal, corner.position) - offset;
        // Snapping to exactly 0 lets Clip treat a corner near the plane as on it, instead of
        // cutting a sliver beside it.
        heights.push_back(std::abs(height) < kSamePlace ? 0 : height);
    }
    Halves halves;
    halves.below = Clip(shape, heights, true);
    for (float& height : heights) height = -height;
    // Turning the heights over makes the upper half the one that Clip keeps. Faces in the plane
    // went to the lower half, so they are refused here and don't appear twice. Both halves stay
    // open at the cut.
    halves.above = Clip(shape, heights, false);
    return halves;
}

}
