#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace game::inline world {

/// Trails the player's cat once set off: it turns to the cat and closes in, slower as it nears, while the cat is
/// further than `stop` and within `range`.
class Follow : public Component, public IExecutable {
public:
    static void Describe(Type<Follow>& type);

    void Execute() override;
    void CancelExecution() override { isActive = false; }

    Ref<Object> target;
    /// The share of the way that it closes each second, and that it turns.
    float speed = 1.5f;
    float rotationSpeed = 3;
    float range = 30;
    float stop = 0.2f;

private:
    void OnFrame() override;

    float distance = 0;
    bool isActive = false;
};

}
