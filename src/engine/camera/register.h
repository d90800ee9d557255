/*
 * Declares the camera setup call, needing just a forward-declared world.
 */
#pragma once

namespace engine::inline scene {
class World;
}

namespace engine::inline camera {

void RegisterCamera(World& world);

}
