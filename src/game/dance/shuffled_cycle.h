#pragma once

#include "game/foundation/utilities.h"

namespace game::inline dance {

/// The numbers below a count in a random order, which comes round again and again.
class ShuffledCycle {
public:
    ShuffledCycle() = default;
    explicit ShuffledCycle(size_t count) : ShuffledCycle(static_cast<int>(count)) {}

    bool IsEmpty() const { return order.empty(); }
    int Next() { return order[counter++ % order.size()]; }

private:
    explicit ShuffledCycle(int count) : order(Utilities::GenerateRandom(count, 0, count)) {}

    std::vector<int> order;
    size_t counter = 0;
};

}
