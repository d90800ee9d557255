#pragma once

#include "bake/creatures/anatomy.h"
#include "engine/core/model_data.h"

namespace bake::inline creatures {

/// A creature's model without its clips: a node for each bone, in order, and then one for each of its `meshes`.
ModelData AssembleModel(const Anatomy& anatomy, const Node& recipe);

}
