#pragma once

#include "engine/input/events.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/control.h"

namespace engine::inline ui {

/// Hands fingers, the wheel and shortcuts to the controls that they belong to.
class Pointers {
public:
    explicit Pointers(const Arrangement& arrangement) : arrangement(arrangement) {}

    /// Takes away the fingers and shortcuts of controls that have gone out of reach.
    void CancelLost();
    void Touch(const TouchEvent& touch, float pixelsPerUnit);
    void Wheel(Vec2 pixel, float notches) const;
    /// Returns whether a shortcut went down.
    bool PressShortcuts();
    bool IsShortcutHeld() const { return !heldShortcuts.empty(); }

private:
    struct Grip {
        Ref<Control> control;
        PointerEvent latest;
        Vec2 start;
    };

    void Drag(Grip& grip, float pixelsPerUnit);

    const Arrangement& arrangement;
    std::vector<Grip> grips;
    std::vector<Ref<Control>> heldShortcuts;
};

}
