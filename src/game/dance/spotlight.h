#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline render {
class MeshRenderer;
class PointLight;
}

namespace game::inline dance {

class DanceFloor;

/// A coloured lamp whose beam wanders over the dance floor and flashes with it.
class Spotlight : public Component {
public:
    static void Describe(Type<Spotlight>& type);

private:
    void OnFrame() override;

    Ref<DanceFloor> floor;
    /// A metre long, along the lamp's own Z.
    Ref<MeshRenderer> beam;
    /// These two go where the beam lands.
    Ref<MeshRenderer> pool;
    Ref<PointLight> light;
    Color color;
    /// How far from the floor's middle it wanders along X and Z, and the seconds that it takes there and back.
    Vec2 reach{1.3f};
    Vec2 period{7, 5};
    /// How many seconds it is ahead on that way.
    float lead = 0;
};

}
