#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine::inline core {

/// A seeded generator that gives the same numbers on every platform, which the standard distributions do not.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` if there is nothing between them.
    int Int(int min, int max);
    float Float(float min = 0, float max = 1);
    bool Chance(float probability) { return Float() < probability; }
    /// A unit vector, any direction as likely as any other.
    Vec3 Direction();

    /// One of `items`, which must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Int(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::swap(items[Int(0, count)], items[count - 1]);
        }
    }

private:
    uint64_t state;
};

}
