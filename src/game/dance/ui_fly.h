#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Widget;
}

namespace game::inline dance {

class SymbolsCatching;

/// Carries the copy of a caught symbol to the score, which changes as it lands. Its first child is a `UIFx`.
class UIFly : public Component {
public:
    /// `target` is anchored to the centre of its parent.
    void Initialize(Widget& target, float delay, SymbolsCatching& catching);

private:
    void TakeOff();
    void OnFrame() override;

    Ref<Widget> destination;
    Ref<SymbolsCatching> symbolsCatching;
    float framesFlown = 0;
    bool isFlying = false;
};

}
