#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/use.h"
#include "game/prelude.h"

/// Draws from the world's one generator, which only the main loop uses.
namespace game::inline foundation {
namespace Utilities {

/// From `min` up to but not including `max`.
inline int RandomInt(int min, int max) {
    return Use<Random>().Int(min, max);
}

/// `count` different numbers from that range, in any order. Asking for the impossible is logged and gives none.
std::vector<int> GenerateRandom(int count, int min, int max);

}
}
