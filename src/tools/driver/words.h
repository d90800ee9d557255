#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "tools/prelude.h"

namespace tools::inline driver {

/// A line's words as a list of scalars. Double quotes keep spaces, and make a text of what looks like a number.
Node SplitWords(std::string_view line, Location where = {});

}
