/*
 * Takes binary glTF apart, puts it together again and unpacks compressed buffer views.
 * UnpackMeshopt splits the file, decodes the packed views onto the end of a copy of the binary
 * chunk, points the views there and joins the result. The description is edited as JSON alongside,
 * so its offsets, buffer numbers and lengths have to keep step with the bytes. Malformed input
 * that the checks here catch ends in a `std::invalid_argument`.
 */
#include "engine/render/glb_file.h"

#include <meshoptimizer.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine::inline render {
namespace {

using Json = nlohmann::json;

constexpr uint32_t kMagic = 0x46546C67; // "glTF"
constexpr uint32_t kJsonChunk = 0x4E4F534A;
constexpr uint32_t kBinaryChunk = 0x004E4942;
constexpr const char* kMeshopt = "EXT_meshopt_compression";

uint32_t Word(std::string_view bytes, size_t at) {
    if (at + 4 > bytes.size()) throw std::invalid_argument("the file ends early");
    uint32_t word;
    // Copied rather than cast, as the offset need not be aligned for a 32-bit word.
    std::memcpy(&word, bytes.data() + at, 4);
    return word;
}

void AppendWord(std::string& bytes, uint32_t word) {
    bytes.append(reinterpret_cast<const char*>(&word), 4);
}

void Remove(Json& list, std::string_view name) {
    // Looking up a missing key with `[]` makes a null, which is left alone here.
    if (!list.is_array()) return;
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
}

size_t Size(const Json& object, const char* key) {
    const auto found = object.find(key);
    // Negative and fractional numbers are refused along with missing ones.
    if (found == object.end() || !found->is_number_unsigned())
        throw std::invalid_argument("a packed view is incomplete");
    return found->get<size_t>();
}

/// Unpacks one view's bytes from the file's own chunk onto the end of `out`.
void Unpack(const Json& packing, std::string_view binary, size_t viewLength, std::string& out) {
    const size_t offset = Size(packing, "byteOffset");
    const size_t length = Size(packing, "byteLength");
    const size_t stride = Size(packing, "byteStride");
    const size_t count = Size(packing, "count");
    const std::string mode = packing.value("mode", "");
    if (packing.value("buffer", -1) != 0 || offset + length > binary.size() || stride == 0 || stride > 256) {
        throw std::invalid_argument("a packed view lies outside the file");
    }
    // A filter would need a further step after decoding, which is not done here.
    if (packing.value("filter", "NONE") != "NONE") throw std::invalid_argument("a packed view is filtered");
    const auto* source = reinterpret_cast<const unsigned char*>(binary.data() + offset);
    // Counts come from the file, so what they ask for is bounded by what the packed bytes could possibly hold.
    if (count > length * 64) throw std::invalid_argument("a packed view is too large for its bytes");
    // The decoders write count times stride bytes, so this keeps them inside the room made below:
    // 12 items of 16 bytes need a view of 192.
    if (count * stride != viewLength) throw std::invalid_argument("a packed view's size does not match");
    const size_t start = out.size();
    out.resize(start + viewLength, '\0');
    // Taken after the resize, which may move the string's memory.
    char* const unpacked = out.data() + start;
    // Stays -1 if no branch below fits, so an unknown mode or a wrong stride is refused like a
    // failed decode.
    int failed = -1;
    if (mode == "ATTRIBUTES") {
        failed = meshopt_decodeVertexBuffer(unpacked, count, stride, source, length);
    } else if (mode == "TRIANGLES" && (stride == 2 || stride == 4) && count % 3 == 0) {
        failed = meshopt_decodeIndexBuffer(unpacked, count, stride, source, length);
    } else if (mode == "INDICES" && (stride == 2 || stride == 4)) {
        failed = meshopt_decodeIndexSequence(unpacked, count, stride, source, length);
    }
    if (failed != 0) throw std::invalid_argument("a packed view cannot be unpacked");
}

/// Chunks start on four bytes, the JSON padded with spaces and the rest with zeros.
size_t Padding(size_t size) {
    // The outer remainder turns 4 into 0: a size of 5 needs 3 bytes, and one of 8 needs none.
    return (4 - size % 4) % 4;
}

}

GlbChunks SplitGlb(std::string_view bytes) {
    if (Word(bytes, 0) != kMagic || Word(bytes, 4) != 2) throw std::invalid_argument("this is not binary glTF 2");
    GlbChunks chunks;
    // The header takes 12 bytes, and its third word, the total length, is not consulted. Fewer
    // than 8 bytes left over cannot hold a chunk's header and are ignored.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t length = Word(bytes, at);
        const uint32_t kind = Word(bytes, at + 4);
        // Compared by subtraction, so that a huge length cannot wrap round; the loop's condition
        // keeps the right side from going below zero.
        if (length > bytes.size() - at - 8) throw std::invalid_argument("a chunk runs past the end of the file");
        const std::string_view chunk = bytes.substr(at + 8, length);
        // The first chunk of a kind counts; later ones and unknown kinds are skipped.
        if (kind == kJsonChunk && chunks.json.empty()) chunks.json = chunk;
        if (kind == kBinaryChunk && chunks.binary.empty()) chunks.binary = chunk;
        // A chunk of 5 bytes takes up 8, so the next one starts 16 bytes on.
        at += 8 + (length + 3) / 4 * 4;
    }
    if (chunks.json.empty()) throw std::invalid_argument("the file has no description");
    return chunks;
}

std::string JoinGlb(const GlbChunks& chunks) {
    const size_t json = chunks.json.size() + Padding(chunks.json.size());
    const size_t binary = chunks.binary.size() + Padding(chunks.binary.size());
    // With 5 bytes of JSON and 6 of binary, both pad to 8 and the total is 12 + 8 + 8 + 8 + 8 =
    // 44. An empty binary gets no chunk at all.
    const size_t total = 12 + 8 + json + (binary == 0 ? 0 : 8 + binary);
    std::string bytes;
    bytes.reserve(total);
    AppendWord(bytes, kMagic);
    AppendWord(bytes, 2);
    AppendWord(bytes, total);
    // The length written includes the padding, so SplitGlb gives the JSON back with its trailing
    // spaces.
    AppendWord(bytes, json);
    AppendWord(bytes, kJsonChunk);
    bytes += chunks.json;
    bytes.append(Padding(chunks.json.size()), ' ');
    if (binary > 0) {
        AppendWord(bytes, binary);
        AppendWord(bytes, kBinaryChunk);
        bytes += chunks.binary;
        bytes.append(Padding(chunks.binary.size()), '\0');
    }
    return bytes;
}

std::string UnpackMeshopt(std::string bytes) {
    GlbChunks chunks = SplitGlb(bytes);
    // A plain text search spares files without the extension the parsing.
    if (chunks.json.find(kMeshopt) == std::string::npos) return bytes;
    // With exceptions turned off, bad JSON comes back as a discarded value.
    Json file = Json::parse(chunks.json, nullptr, false);
    if (file.is_discarded() || !file.is_object()) throw std::invalid_argument("the file's description is not JSON");
    Json& buffers = file["buffers"];
    if (!buffers.is_array() || buffers.empty()) throw std::invalid_argument("the file has no buffers");

    // Unpacked views go after what the file holds, in one piece of memory. The buffers that only stood in for them,
    // as the standard has them do, are then left out.
    const auto isPacked = [](const Json& view) {
        const auto extensions = view.find("extensions");
        return extensions != view.end() && extensions->contains(kMeshopt);
    };
    // The sizes are the file's word, so they are only a hint of how much to make room for.
    constexpr size_t kMostReserved = size_t{1} << 28;
    size_t unpackedSize = chunks.binary.size();
    for (const Json& view : file["bufferViews"]) {
        // The 3 is the most padding that a view can need in front of it.
        if (isPacked(view)) unpackedSize += 3 + std::min(view.value("byteLength", size_t{0}), kMostReserved);
    }
    std::string binary;
    binary.reserve(std::min(unpackedSize, kMostReserved));
    // A copy, because the packed bytes are still read from `chunks.binary` while this one grows.
    binary = chunks.binary;
    std::vector<bool> standsIn(buffers.size(), false);
    std::vector<bool> holds(buffers.size(), false);
    for (Json& view : file["bufferViews"]) {
        const size_t buffer = view.value("buffer", size_t{0});
        if (buffer >= buffers.size()) throw std::invalid_argument("a view's buffer is missing");
        if (!isPacked(view)) {
            holds[buffer] = true;
            continue;
        }
        standsIn[buffer] = true;
        // Starts the view on a multiple of four.
        binary.resize(binary.size() + Padding(binary.size()), '\0');
        const size_t offset = binary.size();
        Unpack(view["extensions"].at(kMeshopt), chunks.binary, view.value("byteLength", size_t{0}), binary);
        view["buffer"] = 0;
        view["byteOffset"] = offset;
        view.erase("extensions");
    }
    std::vector<size_t> renumbered(buffers.size(), 0);
    // Buffer 0 is the binary chunk itself, so it stays whatever its views say. If buffer 1 of
    // three only stands in, 0 and 2 are kept and views of 2 are renumbered to 1.
    Json kept = Json::array({buffers[0]});
    for (size_t i = 1; i < buffers.size(); ++i) {
        // Dropping such a buffer would lose the views that really lie in it.
        if (standsIn[i] && holds[i]) throw std::invalid_argument("a buffer both stands in and holds");
        if (standsIn[i]) continue;
        renumbered[i] = kept.size();
        kept.push_back(buffers[i]);
    }
    // Unpacked views already say 0, which maps to itself.
    for (Json& view : file["bufferViews"]) view["buffer"] = renumbered[view.value("buffer", size_t{0})];
    // The chunk has grown, so its declared length has to follow.
    kept[0]["byteLength"] = binary.size();
    kept[0].erase("extensions");
    buffers = std::move(kept);
    Remove(file["extensionsUsed"], kMeshopt);
    Remove(file["extensionsRequired"], kMeshopt);
    return JoinGlb({file.dump(), std::move(binary)});
}

}
