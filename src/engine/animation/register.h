#pragma once

#include "engine/scene/world.h"

namespace engine::inline animation {

/// Adds `Animation`, its components, and the loaders of clips and controllers.
void RegisterAnimation(World& world);

}
