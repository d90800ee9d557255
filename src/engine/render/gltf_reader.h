#pragma once

#include <filesystem>

#include "engine/core/model_data.h"

namespace engine::inline render {

/// Reads a binary glTF file, mirroring X to bring it into the game's left-handed space. Throws a `ContentError` if it
/// is malformed, so every index in the result can be trusted.
ModelData ReadGlb(const std::filesystem::path& file);

}
