#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// The developers' F10, which ends the level with the score reached so far. It outlasts every scene.
class F10LevelWin : public Component {
public:
    /// Makes its object, unless there is one.
    static void Create();

private:
    void OnCreate() override;
    void OnFrame() override;
    static void CompleteCurrentLevel();

    static inline Ref<F10LevelWin> instance;
};

}
