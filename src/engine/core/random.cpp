/*
 * Draws pseudo-random numbers, all derived from `Next`, which advances `state`: the same state
 * gives the same sequence.
 */
#include "engine/core/random.h"

namespace engine::inline core {

uint64_t Random::Next() {
    // SplitMix64: a counter, scrambled.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// `max` is left out: Int(2, 5) gives 2, 3 or 4. The span is taken in 64 bits, where it cannot
// overflow.
int Random::Int(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
    constexpr int kFloatBits = 24;
    return min + (max - min) * static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

Vec3 Random::Direction() {
    // Equal steps of height cover equal areas of a sphere, so directions do not crowd at the
    // poles.
    const float height = Float(-1, 1);
    const float turn = Float(0, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

}
