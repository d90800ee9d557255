/*
 * Rewrites a binary glTF file so that its buffer views hold meshoptimizer's encodings where those
 * are shorter. The JSON is read first to learn the item sizes of index, key and matrix views, as
 * those are not taken from a stride; each view is then encoded or copied, in order, into one new
 * binary chunk. A view keeps its index and its length, so the accessors need no change. Input with
 * no views, with other than one buffer or with nothing gained by packing comes back as it was.
 */
#include "bake/pipeline/glb_packing.h"

#include <meshoptimizer.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "bake/prelude.h"
#include "engine/render/glb_file.h"

namespace bake::inline pipeline {
namespace {

using Json = nlohmann::json;

constexpr const char* kMeshopt = "EXT_meshopt_compression";
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;

/// The size of an index in each view that holds a primitive's triangles.
std::map<size_t, size_t> IndexSizes(const Json& file) {
    std::map<size_t, size_t> sizes;
    for (const Json& mesh : file.value("meshes", Json::array())) {
        for (const Json& primitive : mesh.value("primitives", Json::array())) {
            if (!primitive.contains("indices") || primitive.value("mode", 4) != 4) continue;
            const Json& accessor = file["accessors"].at(primitive["indices"].get<size_t>());
            // An accessor that starts partway into its view says nothing here. An index view used
            // only by such accessors gets no size and is copied as it is.
            if (accessor.value("byteOffset", 0) != 0) continue;
            sizes[accessor["bufferView"].get<size_t>()] = accessor["componentType"].get<int>() == 5125 ? 4 : 2;
        }
    }
    return sizes;
}

/// The size of an item in each view that holds no vertices but a clip's keys or a skin's matrices, as its accessor
/// says.
std::map<size_t, size_t> ItemSizes(const Json& file) {
    std::map<size_t, size_t> sizes;
    for (const Json& accessor : file.value("accessors", Json::array())) {
        if (!accessor.contains("bufferView") || accessor.value("byteOffset", 0) != 0) continue;
        const int component = accessor["componentType"].get<int>();
        const size_t componentSize = component == 5126 || component == 5125 ? 4 : component >= 5122 ? 2 : 1;
        const std::string type = accessor["type"].get<std::string>();
        // A float VEC3 gives 4 * 3 = 12 bytes, a 16-bit VEC4 2 * 4 = 8 and a float MAT4 4 * 16 =
        // 64. The last digit of a VEC type is its number of parts.
        const size_t parts = type == "SCALAR" ? 1 : type == "MAT4" ? 16 : type.back() - '0';
        sizes[accessor["bufferView"].get<size_t>()] = componentSize * parts;
    }
    return sizes;
}

template <class Index>
std::vector<uint32_t> Indices(std::string_view bytes) {
    std::vector<uint32_t> indices(bytes.size() / sizeof(Index));
    for (size_t i = 0; i < indices.size(); ++i) {
        Index index;
        std::memcpy(&index, bytes.data() + i * sizeof(Index), sizeof(Index));
        indices[i] = index;
    }
    return indices;
}

// `stride` and `count` describe the decoded items, which a reader needs to size its output, not
// the encoded bytes.
struct Packed {
    std::string bytes;
    const char* mode;
    size_t stride;
    size_t count;
};

std::optional<Packed> PackTriangles(std::string_view bytes, size_t indexSize) {
    const std::vector<uint32_t> indices = indexSize == 4 ? Indices<uint32_t>(bytes) : Indices<uint16_t>(bytes);
    // Three indices make a triangle, so a list of 7 is not encoded and its view stays as it is.
    // The test for an empty list also guards `max_element` below, which would have nothing to
    // point at.
    if (indices.empty() || indices.size() % 3 != 0) return std::nullopt;
    const size_t vertices = *std::ranges::max_element(indices) + 1;
    // The bound is the worst case for this many indices and vertices. The encoder returns the
    // length that it used, to which the string is then cut.
    std::string packed(meshopt_encodeIndexBufferBound(indices.size(), vertices), '\0');
    packed.resize(meshopt_encodeIndexBuffer(reinterpret_cast<unsigned char*>(packed.data()), packed.size(),
                                            indices.data(), indices.size()));
    return Packed{std::move(packed), "TRIANGLES", indexSize, indices.size()};
}

std::optional<Packed> PackAttributes(std::string_view bytes, size_t stride) {
    // The vertex codec takes items of whole words, up to 256 bytes. A stride of 0, which a view
    // without `byteStride` gives, is turned away before it can divide; 16-bit weights, at 2 bytes
    // each, are turned away too.
    if (stride == 0 || stride % 4 != 0 || stride > 256 || bytes.size() % stride != 0) return std::nullopt;
    const size_t count = bytes.size() / stride;
    std::string packed(meshopt_encodeVertexBufferBound(count, stride), '\0');
    packed.resize(meshopt_encodeVertexBuffer(reinterpret_cast<unsigned char*>(packed.data()), packed.size(),
                                             bytes.data(), count, stride));
    return Packed{std::move(packed), "ATTRIBUTES", stride, count};
}

void Align(std::string& bytes) {
    bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
}

}

std::string PackMeshopt(const std::string& glb) {
    GlbChunks chunks = SplitGlb(glb);
    Json file = Json::parse(chunks.json);
    if (!file.contains("bufferViews") || file.value("buffers", Json::array()).size() != 1) return glb;
    const std::map<size_t, size_t> indexSizes = IndexSizes(file);
    const std::map<size_t, size_t> itemSizes = ItemSizes(file);

    // Packed views keep their place in a buffer that only stands in for them, and their bytes move to the file's own.
    std::string binary;
    size_t standIn = 0;
    bool packedAny = false;
    Json& views = file["bufferViews"];
    for (size_t index = 0; index < views.size(); ++index) {
        Json& view = views[index];
        const std::string_view bytes =
            std::string_view(chunks.binary)
                .substr(view.value("byteOffset", size_t{0}), view["byteLength"].get<size_t>());
        std::optional<Packed> packed;
        const int target = view.value("target", 0);
        if (target == kElementArrayBuffer && indexSizes.contains(index))
            packed = PackTriangles(bytes, indexSizes.at(index));
        if (target == kArrayBuffer) packed = PackAttributes(bytes, view.value("byteStride", size_t{0}));
        // Keys and matrices pack as vertices do, where their items are whole words.
        if (target == 0 && itemSizes.contains(index)) packed = PackAttributes(bytes, itemSizes.at(index));
        Align(binary);
        // An empty view ends here too, as no encoding is shorter than 0 bytes. `buffer` stays 0,
        // so just the offset has to follow the bytes to their new place.
        if (!packed || packed->bytes.size() >= bytes.size()) {
            view["byteOffset"] = binary.size();
            binary += bytes;
            continue;
        }
        packedAny = true;
        view["extensions"][kMeshopt] = {{"buffer", 0},
                                        {"byteOffset", binary.size()},
                                        {"byteLength", packed->bytes.size()},
                                        {"byteStride", packed->stride},
                                        {"count", packed->count},
                                        {"mode", packed->mode}};
        binary += packed->bytes;
        standIn = (standIn + 3) / 4 * 4;
        view["buffer"] = 1;
        view["byteOffset"] = standIn;
        standIn += bytes.size();
    }
    if (!packedAny) return glb;
    file["buffers"] = {{{"byteLength", binary.size()}},
                       {{"byteLength", standIn}, {"extensions", {{kMeshopt, {{"fallback", true}}}}}}};
    file["extensionsUsed"].push_back(kMeshopt);
    file["extensionsRequired"].push_back(kMeshopt);
    return JoinGlb({file.dump(), std::move(binary)});
}

}
