#pragma once

#include <cstdint>
#include <vector>

#include "bake/prelude.h"
#include "engine/core/math.h"

namespace bake::inline props {

/// One corner of a shape.
struct Corner {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Vec3 color{1}; ///< Linear.
};

/// Triangles under construction. The outside of a triangle is where cross(b - a, c - a) points.
struct Shape {
    std::vector<Corner> corners;
    std::vector<uint32_t> indices;

    uint32_t AddCorner(const Corner& corner);
    /// Leaves out a triangle that has no area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Like `AddTriangle`, wound to agree with the corners' normals.
    void AddFacing(uint32_t a, uint32_t b, uint32_t c);
    /// Covers with triangles the last `rows` by `columns` corners; `wrap` joins each row's ends.
    void Stitch(int rows, int columns, bool wrap);
    void Append(const Shape& other);

    /// Copes with uneven scales and with mirrors.
    Shape& Transform(const Mat4& matrix);
    Shape& Move(Vec3 offset);
    Shape& Paint(Vec3 color);
    /// Multiplies the colours, which keeps the shading that a builder gave to folds and grooves.
    Shape& Tint(Vec3 color);
    /// Drops the triangles that it can without moving the surface by more than `error` of the shape's size.
    Shape& Simplify(float error);
    /// Derives normals from the faces; corners in one place share theirs.
    Shape& SmoothNormals();
    /// Adds the same faces as seen from behind, `thickness` further in.
    Shape& AddBack(float thickness = 0);
    /// Lays a texture that repeats every `tile` metres over each face, with u along the shape's longest side.
    Shape& ProjectUvs(float tile);

    size_t Triangles() const { return indices.size() / 3; }
    float Area() const;
    Bounds Extent() const;
};

/// A shape cut in two.
struct Halves {
    Shape below;
    Shape above;
};

/// Cuts along the plane where dot(normal, point) is `offset`. The cut is left open.
Halves Split(const Shape& shape, Vec3 normal, float offset);

}
