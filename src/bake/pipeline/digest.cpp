/*
 * Prints the 128-bit XXH3 hash, high half first, each half padded to 16 digits.
 */
#include "bake/pipeline/digest.h"

#include <fmt/format.h>
#include <xxhash.h>

namespace bake::inline pipeline {

std::string Digest(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

}
