#pragma once

#include <string>
#include <string_view>

namespace engine::inline render {

/// The two chunks of a binary glTF file: its description as JSON text, and the bytes that it describes.
struct GlbChunks {
    std::string json;
    std::string binary;
};

/// Throws a `std::invalid_argument` if `bytes` are not a binary glTF file.
GlbChunks SplitGlb(std::string_view bytes);
std::string JoinGlb(const GlbChunks& chunks);

/// The same file with every buffer view that `EXT_meshopt_compression` packs unpacked, and that extension no longer
/// asked for; a file that does not use it is returned as it is. Throws a `std::invalid_argument` if it does not add up.
std::string UnpackMeshopt(std::string bytes);

}
