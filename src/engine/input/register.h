#pragma once

#include "engine/scene/world.h"

namespace engine::inline input {

/// Adds `Input`, with the buttons and axes of settings/input.yaml. Systems that read it must be added after it.
void RegisterInput(World& world);

}
