/*
 * Loads the input settings into an `Input` system, then adds a `Gyroscope` after it.
 */
#include "engine/input/register.h"

#include "engine/input/gyroscope.h"
#include "engine/input/input.h"
#include "engine/scene/asset.h"

namespace engine::inline input {

void RegisterInput(World& world) {
    world.Add<Input>(InputMap::Read(*Asset<Node>("settings/input")));
    world.Add<Gyroscope>();
}

}
