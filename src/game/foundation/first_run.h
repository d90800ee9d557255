#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Writes the values that a new save starts with, and those that a save of an older version lacks.
class GameSetting : public Component {
public:
    static int GetInitialCoins();

private:
    void OnCreate() override;
};

/// Records the device's memory, from which the menu first chooses a quality level.
class GetMemory : public Component {
public:
    static void Describe(Type<GetMemory>& type);

private:
    void OnStart() override;

    int memory = 0;
};

}
