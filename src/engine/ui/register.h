#pragma once

namespace engine::inline scene {
class World;
}

namespace engine::inline ui {

/// Adds the widgets, the sprite loader and the `Ui` system, which must come after `Input` and the renderer.
void RegisterUi(World& world);

}
