#pragma once

#include <filesystem>

#include "bake/sound/score.h"
#include "bake/sound/wave.h"

namespace bake::inline sound {

/// Plays a score on the instruments of a SoundFont and mixes it, ready to be written.
Wave Record(const Score& score, const std::filesystem::path& soundFont);

}
