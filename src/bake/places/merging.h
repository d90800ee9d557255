#pragma once

#include "bake/places/site.h"

namespace bake::inline places {

/// A node and a mesh for each zone, in which all the fixtures of one material are one surface.
ModelData MergeFixtures(const Site& site);

}
