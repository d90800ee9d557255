/*
 * Draws distinct random integers from a range.
 */
#include "game/foundation/utilities.h"

#include "engine/core/log.h"

namespace game::inline foundation {

std::vector<int> Utilities::GenerateRandom(int count, int min, int max) {
    // In 64 bits, since the width of a wide range overflows an int.
    const int64_t values = int64_t{max} - min;
    if (values <= 0 || count < 0 || count > values) {
        LogError("Range {} to {} ({} values), or count {} is illegal", min, max, values, count);
        return {};
    }
    // Floyd's method: one draw for each number, however wide the range.
    std::vector<int> chosen;
    for (int top = max - count; top < max; ++top) {
        const int drawn = RandomInt(min, top + 1);
        // No earlier round could draw top, so it replaces a repeat: for 2 out of 0 to 2, drawing 1
        // twice gives 1 and 2.
        chosen.push_back(std::ranges::count(chosen, drawn) > 0 ? top : drawn);
    }
    Use<Random>().Shuffle(chosen);
    return chosen;
}

}
