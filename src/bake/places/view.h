#pragma once

#include "bake/places/house_plan.h"

namespace bake::inline places {

/// What is seen through the windows: a garden, trees and hills all round the house. Nobody goes there, so its light is
/// painted on. `node` may change its colours.
ModelData BuildView(Sources& sources, const Node& node, const HousePlan& house, Vec3 towardsSun);

}
