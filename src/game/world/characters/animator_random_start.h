#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// Starts its animator at a random point, so that a row of the same thing does not move in step.
class AnimatorRandomStart : public Component {
public:
    static void Describe(Type<AnimatorRandomStart>& type);

private:
    void OnCreate() override;
};

}
