#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/rides/carousels.h"

namespace engine::inline animation {
class ClipPlayer;
}

namespace game::inline world {

/// The trigger of a carousel, a ceiling fan or a gramophone: the cat that comes in while it turns is seated on it. One
/// that stands still takes nobody.
class CeilingFanController : public Component {
public:
    static void Describe(Type<CeilingFanController>& type);

    Carousels::Type type = Carousels::Type::Carousel;
    /// What turns the ride.
    Ref<ClipPlayer> _animation;

private:
    void OnTriggerEnter(Collider& other) override;
};

}
