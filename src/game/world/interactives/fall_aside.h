#pragma once

#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class Animator;
}

namespace game::inline world {

/// Tips over when set off, as its animator's "Fall" shows: a whiteboard, a tall plant.
class FallAside : public Component, public IExecutable {
public:
    static void Describe(Type<FallAside>& type);

    void Execute() override;

private:
    void OnCreate() override;

    Ref<Animator> animator;
    bool isDone = false;
};

}
