#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine::inline physics {

/// Surfaces in the world, such as a navigation mesh is built from.
struct Triangles {
    std::vector<Vec3> points;
    /// Three indices into `points` for each triangle, counter-clockwise seen from the side that it faces.
    std::vector<int> indices;

    void Add(Vec3 a, Vec3 b, Vec3 c);
};

/// A copy of the forms of some colliders, taken as they are now, which may be turned into triangles on another thread.
class Forms {
public:
    struct Form;

    Forms();
    Forms(Forms&&) noexcept;
    Forms& operator=(Forms&&) noexcept;
    ~Forms();

    void Add(Form form);
    Triangles Triangulate() const;

private:
    std::vector<Form> forms;
};

}
