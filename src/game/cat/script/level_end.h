#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Label;
class Slider;
}

namespace game::inline cat {

/// The end of a level: the countdown that may bring it, its screen, and the way on.
struct LevelEnd {
    /// The slots of `middleGUI`.
    enum Slot { kPlayingGui, kEndPanel, kDoubleButton };

    static void Describe(Type<LevelEnd>& type);

    /// The score has been doubled.
    bool reward = false;
    /// The next scene is on its way.
    bool leaving = false;

    /// The holiday level's countdown runs, with `timer` seconds left.
    bool VanoceBool = false;
    float timer = 240;
    Ref<Label> countDown;

    std::array<Ref<Object>, 3> middleGUI;
    Ref<Label> coinsOnLevelCompleted;
    /// Says that no star was earned.
    Ref<Object> label;
    /// "Camera on the stars": holds the `VictoryStars`.
    Ref<Object> KameraNaHvezdy;
    /// Its whole canvas is shown with it.
    Ref<Slider> loadingBar;
};

}
