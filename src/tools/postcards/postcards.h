#pragma once

#include <filesystem>

#include "tools/prelude.h"

namespace tools::inline postcards {

/// Photographs the levels that recipes/postcards.yaml lists, in the game itself, and writes a PNG for each into
/// `folder`. A picture that is newer than what it shows is left alone. Returns how many were taken.
int TakePostcards(const std::filesystem::path& folder);

}
