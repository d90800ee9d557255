#pragma once

#include <string>

#include "bake/prelude.h"
#include "engine/core/model_data.h"

namespace bake::inline pipeline {

/// The model as a binary glTF file, packed as small as it goes without changing its look. That format is
/// right-handed, so X is mirrored. `asset` is the path that the file will have, from which it refers to its textures.
std::string ToGlb(const ModelData& model, const std::string& asset);

}
