/*
 * Renumbers the vertices of a primitive, treating each as the row of bytes that it has across all
 * columns. Both passes work out a new number for each old vertex and a list of those to keep, have
 * Keep rebuild the columns, and then rewrite the indices. All columns must hold equally many
 * vertices, since the first one's count stands for all.
 */
#include "bake/pipeline/glb_columns.h"

#include <meshoptimizer.h>

#include <string_view>
#include <unordered_map>

namespace bake::inline pipeline {

namespace {

/// Keeps the vertex at `kept[i]` as vertex i.
void Keep(std::vector<Column>& columns, const std::vector<size_t>& kept) {
    for (Column& column : columns) {
        std::vector<unsigned char> bytes(kept.size() * column.width);
        for (size_t i = 0; i < kept.size(); ++i) {
            std::copy_n(&column.bytes[kept[i] * column.width], column.width, &bytes[i * column.width]);
        }
        column.bytes = std::move(bytes);
    }
}

}

void MergeAlikeVertices(std::vector<Column>& columns, std::vector<uint32_t>& indices) {
    if (columns.empty()) return;
    const size_t count = columns.front().Count();
    std::vector<uint32_t> renumbered(count);
    std::vector<size_t> kept;
    std::unordered_map<std::string, uint32_t> firstOfKind;
    std::string key;
    for (size_t vertex = 0; vertex < count; ++vertex) {
        key.clear();
        for (const Column& column : columns) {
            key.append(
                std::string_view(reinterpret_cast<const char*>(&column.bytes[vertex * column.width]), column.width));
        }
        // A repeat finds the entry of its first like: rows A, B, A, C are numbered 0, 1, 0, 2, and
        // `kept` holds 0, 1, 3.
        const auto [entry, isNew] = firstOfKind.emplace(key, static_cast<uint32_t>(kept.size()));
        if (isNew) kept.push_back(vertex);
        renumbered[vertex] = entry->second;
    }
    if (kept.size() == count) return;
    Keep(columns, kept);
    for (uint32_t& index : indices) index = renumbered[index];
}

void OrderForPacking(std::vector<Column>& columns, std::vector<uint32_t>& indices, bool keepTriangleOrder) {
    if (columns.empty() || indices.empty()) return;
    const size_t count = columns.front().Count();
    if (!keepTriangleOrder) meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), count);
    std::vector<uint32_t> renumbered(count);
    // Numbers vertices by first use, so the order of the triangles must be final by now.
    const size_t used = meshopt_optimizeVertexFetchRemap(renumbered.data(), indices.data(), indices.size(), count);
    std::vector<size_t> kept(used);
    for (size_t vertex = 0; vertex < count; ++vertex) {
        // The marker ~0u stands for a vertex that no index uses, which is thereby dropped.
        if (renumbered[vertex] != ~0u) kept[renumbered[vertex]] = vertex;
    }
    Keep(columns, kept);
    for (uint32_t& index : indices) index = renumbered[index];
}

}
