#pragma once

#include <set>

#include "tools/prelude.h"

namespace tools::inline content {

/// What the scenes of the build give a player to do, across the whole game.
struct Coverage {
    /// Quest types that some scene's quest list asks for.
    std::set<std::string, std::less<>> questTypes;
    /// Kinds of quest seed that are on some object of a scene.
    std::set<std::string, std::less<>> seedKinds;
};

/// Builds every scene of the build, without waking it, and notes what it offers.
Coverage Survey();

/// What no scene offers: quest types that can have a record, kinds of seed, and achievements that nothing could earn.
struct Gaps {
    std::vector<std::string> questTypes;
    std::vector<std::string> seedKinds;
    std::vector<std::string> achievements;
};

Gaps FindGaps(const Coverage& coverage);

}
