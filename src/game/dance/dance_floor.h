#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline render {
class MeshRenderer;
}

namespace game::inline dance {

/// Lays a square of lamps. At each `Pulse` they flash and their colours move on; now and then the pattern changes.
class DanceFloor : public Component {
public:
    static void Describe(Type<DanceFloor>& type);

    void Pulse();
    /// 1 at a pulse, dying away to 0.
    float Flash() const { return flash; }

private:
    struct Lamp {
        Ref<MeshRenderer> renderer;
        /// In tiles from the middle.
        glm::ivec2 place;
    };

    void OnStart() override;
    void OnFrame() override;

    Asset<Template> tile;
    /// How many tiles lie between the middle one and the edge, and how far apart they are.
    int reach = 4;
    float spacing = 0.35f;
    std::vector<Color> colors;

    std::vector<Lamp> lamps;
    int pulses = 0;
    float flash = 0;
};

}
