#pragma once

#include "bake/places/house_plan.h"
#include "bake/places/land.h"

namespace bake::inline places {

/// The country round the land, out to the horizon: more ground, woods, hills and the sea bed under open water. Nobody
/// goes there, so it is a few cheap shapes with their light painted on and hazed with distance. `node` is the plan's
/// `view`, which may change its colours; a house on the land keeps its outer walls.
ModelData BuildFarLand(Sources& sources, const Node& node, const Land& land, const HousePlan& house, Vec3 towardsSun);

}
