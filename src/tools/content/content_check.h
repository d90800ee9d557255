#pragma once

#include "tools/prelude.h"

namespace tools::inline content {

/// Builds every scene and template of the running game without waking them, loads every asset that they name and has
/// each component check itself. Faults are logged as errors, with their file and line.
void CheckContent();

}
