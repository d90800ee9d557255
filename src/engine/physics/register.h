/*
 * Declares the single call that sets up physics for a world.
 */
#pragma once

namespace engine::inline scene {
class World;
}

namespace engine::inline physics {

void RegisterPhysics(World& world);

}
