#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline physics {
class Body;
}

namespace game::inline world {

/// A decoration of snow. Knocked down, it lies where it lands for a moment, then melts away into the floor.
class SnowDeco : public Component {
public:
    static void Describe(Type<SnowDeco>& type);

private:
    void OnCreate() override;
    void OnContact(const Contact& contact) override;
    void OnFrame() override;
    Routine Melt();

    Ref<Body> rb;
    bool isFallen = false;
    bool isHiding = false;
    /// Frames between its steps into the floor.
    int interval = 5;
};

}
