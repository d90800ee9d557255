#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake::inline pipeline {

/// One attribute of a primitive as the file stores it, `width` bytes to a vertex.
struct Column {
    /// The glTF attribute, such as `POSITION`.
    std::string name;
    /// The blend shape that it belongs to, or -1 for the primitive's own.
    int target = -1;
    int component = 0;
    int type = 0;
    bool normalized = false;
    size_t width = 0;
    std::vector<unsigned char> bytes;
    /// Each part's least and greatest as stored, which the standard asks of positions.
    std::vector<double> min;
    std::vector<double> max;

    size_t Count() const { return bytes.size() / width; }
};

/// Vertices that the file would store alike in every column become one, and `indices` are renumbered to match.
void MergeAlikeVertices(std::vector<Column>& columns, std::vector<uint32_t>& indices);

/// Puts the vertices in the order in which the triangles first use them, and, unless their order is how they are
/// seen, the triangles in an order that reuses vertices soon: both pack far smaller so. Unused vertices go.
void OrderForPacking(std::vector<Column>& columns, std::vector<uint32_t>& indices, bool keepTriangleOrder);

}
