#include "bake/pipeline/glb_columns.h"

#include <string_view>
#include <unordered_map>

namespace bake::inline pipeline {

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
        const auto [entry, isNew] = firstOfKind.emplace(key, static_cast<uint32_t>(kept.size()));
        if (isNew) kept.push_back(vertex);
        renumbered[vertex] = entry->second;
    }
    if (kept.size() == count) return;
    for (Column& column : columns) {
        std::vector<unsigned char> bytes(kept.size() * column.width);
        for (size_t i = 0; i < kept.size(); ++i) {
            std::copy_n(&column.bytes[kept[i] * column.width], column.width, &bytes[i * column.width]);
        }
        column.bytes = std::move(bytes);
    }
    for (uint32_t& index : indices) index = renumbered[index];
}

}
