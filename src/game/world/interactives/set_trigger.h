#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class Animator;
}

namespace game::inline world {

/// Sets a trigger of its animator when set off, so that a character can answer a quest in its own way: a princess
/// who jumps for joy when she is freed.
class SetTrigger : public Component, public IExecutable {
public:
    static void Describe(Type<SetTrigger>& type);

    void Execute() override;

private:
    void OnStart() override;

    Ref<Animator> animator;
    std::string trigger;
};

}
