#pragma once

#include "bake/places/light_meter.h"

namespace bake::inline places {

/// Drops the hidden faces of every fixture and gives each corner its light. Faces are cut finer where the light across
/// them is not even, so the triangles go to the shadows.
void BakeLight(Site& site, const Ambience& ambience);

}
