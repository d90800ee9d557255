/*
 * Lattice points get hashed numbers, and the noise blends the four around a point; taking lattice
 * indices modulo the cell count makes opposite edges match.
 */
#include "bake/surfaces/noise.h"

namespace bake::inline surfaces {

float Chance(uint32_t seed, int a, int b) {
    uint64_t state = seed;
    for (const int value : {a, b, 1}) {
        state = (state + static_cast<uint32_t>(value) + 1) * 0x9E3779B97F4A7C15ull;
        state ^= state >> 29;
    }
    // A float holds 24 bits exactly, so the quotient cannot round up to 1.
    constexpr int kBits = 24;
    return static_cast<float>(state >> (64 - kBits)) / (1 << kBits);
}

float TilingNoise(Vec2 point, Int2 cells, uint32_t seed) {
    const Vec2 scaled = glm::fract(point) * Vec2(cells);
    const Int2 cell(scaled);
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(scaled));
    const auto at = [&](int x, int y) { return Chance(seed, (cell.x + x) % cells.x, (cell.y + y) % cells.y); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

}
