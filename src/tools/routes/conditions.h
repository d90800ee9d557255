#pragma once

#include <functional>

#include "engine/core/node.h"
#include "tools/prelude.h"

namespace tools::inline routes {

/// The question about the game that the words after a step's "until" ask.
std::function<bool()> ParseCondition(const Node& words);

}
