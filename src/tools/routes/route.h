#pragma once

#include <filesystem>

#include "tools/driver/driver.h"

namespace tools::inline routes {

/// Plays a route (docs/routes.md) in the level that is loaded, to its last step or the level's end, and tells how many
/// frames that took. A step that is wrong or gets stuck throws a `ContentError` with its file and line.
int PlayRoute(Driver& driver, const std::filesystem::path& file);

}
