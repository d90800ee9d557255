#pragma once

#include <span>

namespace engine::inline scene {
class Object;
}

namespace engine::inline render {

/// Merges the rigid meshes at and below `sources` that are switched on into one static mesh under `root`, with a
/// surface for each material, and disables their renderers. They must not move or hide afterwards.
void CombineStatic(Object& root, std::span<Object* const> sources);

}
