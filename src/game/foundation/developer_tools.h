#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline physics {
class CharacterController;
}

/// Components for a developer to put in a scene while working on it. No scene of the game carries them.
namespace game::inline foundation {

/// F12 opens the holiday level and C fills the purse.
class DevCheats : public Component {
public:
    static void Describe(Type<DevCheats>& type);

    void Christmas();
    void AddCoins();
    /// Jumps to one of the far scenes, by a number from 1 to 7.
    void Load(int param);
    /// Tries one load straight after another.
    void t0();

private:
    void OnFrame() override;
};

/// G saves the screen in the data folder, as screen1.png, screen2.png and so on.
class screenshots : public Component {
private:
    void OnFrame() override;
    Routine Take();

    int counter = 0;
};

/// Lays the cat's character controller open to inspection.
class TestingUtilities : public Component {
public:
    static void Describe(Type<TestingUtilities>& type);

    void Initialize();

private:
    Ref<CharacterController> characterController;
    bool isInitialized = false;
};

}
