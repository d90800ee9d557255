#pragma once

#include <algorithm>
#include <array>

#include "game/prelude.h"

namespace game::inline cat {

/// The scores that must be beaten for one, two and three stars.
inline constexpr std::array kStarScores{200, 300, 400};

constexpr int StarsFor(int score) {
    return static_cast<int>(std::ranges::count_if(kStarScores, [&](int bar) { return score > bar; }));
}

}
