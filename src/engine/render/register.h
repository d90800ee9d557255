#pragma once

namespace engine::inline scene {
class World;
}

namespace engine::inline render {

/// Adds the `Renderer`, which needs no display until it draws, with its components and its kinds of asset.
void RegisterRender(World& world);

}
