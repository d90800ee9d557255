#pragma once

#include "engine/ui/widget.h"

namespace engine::inline ui {

/// A widget as large as the screen, wherever its object is. The screen is at least 1280 units wide and 720 high: a
/// wider window adds width, a squarer one height. Disabling a canvas hides all that is on it.
class Canvas : public Widget {
public:
    static void Describe(Type<Canvas>& type);

    /// Higher ones lie on top; of equal ones, the one that was shown last.
    int order = 0;
    /// While it is shown the keys and sticks steer the game, so the focus moves only within a modal widget.
    bool steersGame = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
