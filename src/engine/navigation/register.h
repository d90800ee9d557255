/*
 * Declares the call that sets up navigation, needing World by name alone.
 */
#pragma once

namespace engine::inline scene {
class World;
}

namespace engine::inline navigation {

void RegisterNavigation(World& world);

}
