#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
class Animator;
}

namespace game::inline world {

/// A fish in the water. A river's swims on against the stream; one in a lake or a pond drifts, with a dart now and
/// then, as its animator's "True" shows.
class Fish : public Component {
public:
    static void Describe(Type<Fish>& type);

private:
    void OnCreate() override;

    bool isInLake = false;
    Ref<Animator> animator;
};

}
