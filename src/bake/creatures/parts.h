#pragma once

#include "bake/creatures/skeleton.h"
#include "bake/creatures/surface.h"

namespace bake::inline creatures {

/// The mesh of a separate piece of the face or body, as the recipe gives it for the right side: a `patch` or a `tube`
/// draped on the body, or a small solid of its own `shapes`.
Surface BuildPart(const Node& part, const Field& body);

/// The same piece for the left side.
Surface Mirrored(Surface surface);

}
