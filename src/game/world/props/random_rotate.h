#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// A decoration that turns slowly on its own, such as a hanging star.
class randomRotate : public Component {
public:
    static void Describe(Type<randomRotate>& type);

private:
    void OnFrame() override;

    // Degrees a frame about its own axes.
    float x = 0.1f;
    float y = 0.1f;
    float z = 0.1f;
};

}
