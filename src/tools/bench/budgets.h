#pragma once

#include <string_view>

#include "tools/prelude.h"

namespace tools::inline bench {

/// How much of something the game may use.
struct Budget {
    /// Times depend on the machine and on what else it is doing, so only the other amounts can fail a run.
    enum class Kind { Amount, Time };

    std::string_view name;
    double limit;
    std::string_view unit;
    Kind kind;
};

/// The times hold for a machine with this many cores, and no graphics card.
inline constexpr int kBudgetCores = 8;

/// The time for drawing 1280x720 in software at one quality level.
struct DrawBudget {
    int quality;
    Budget budget;
};

inline constexpr Budget kDrawCalls{"draw calls, most", 250, "", Budget::Kind::Amount};
inline constexpr Budget kTriangles{"triangles, most", 150'000, "", Budget::Kind::Amount};
inline constexpr Budget kFrameTime{"frame without drawing, 99th percentile", 2, "ms", Budget::Kind::Time};
inline constexpr DrawBudget kBestDrawTime{5, {"drawing at quality 5, median", 40, "ms", Budget::Kind::Time}};
inline constexpr DrawBudget kLesserDrawTimes[] = {
    {3, {"drawing at quality 3, median", 22, "ms", Budget::Kind::Time}},
    {1, {"drawing at quality 1, median", 12, "ms", Budget::Kind::Time}},
};
inline constexpr Budget kLoadTime{"loading, up to the first picture", 500, "ms", Budget::Kind::Time};
inline constexpr Budget kStartTime{"from the start to the first picture", 1000, "ms", Budget::Kind::Time};
inline constexpr Budget kMemory{"resident memory, most", 300, "MB", Budget::Kind::Amount};
/// None is allowed, but the allocator's own books wander by this much.
inline constexpr Budget kMemoryGrowth{"memory's growth over 50 loads", 2, "MB", Budget::Kind::Amount};
inline constexpr int kGrowthLoads = 50;
inline constexpr Budget kBakedSize{"baked assets", 200, "MB", Budget::Kind::Amount};

}
