#pragma once

#include <filesystem>

#include "tools/prelude.h"

namespace tools::inline postcards {

/// Photographs the levels that recipes/postcards.yaml lists, in the game itself, and writes a PNG for each into
/// `folder`. A picture that is newer than what it shows is left alone. Returns how many were taken.
int TakePostcards(const std::filesystem::path& folder);

/// Lays the postcards of `folder` side by side, in the order of play, into one picture at `file`:
/// a look at every level at once. Returns how many cards it holds.
int MakeContactSheet(const std::filesystem::path& folder, const std::filesystem::path& file);

}
