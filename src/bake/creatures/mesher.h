#pragma once

#include "bake/creatures/surface.h"

namespace bake::inline creatures {

/// The skin of a solid, found on a grid of `cell` metres and simplified to about `triangles`.
Surface MeshField(const Field& field, float cell, int triangles);

}
