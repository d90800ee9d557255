#pragma once

#include "engine/ui/arrangement.h"
#include "engine/ui/control.h"

namespace engine::inline ui {

/// The control that keys and gamepad work on. It is shown from the first key until the next touch.
class Focus {
public:
    explicit Focus(const Arrangement& arrangement) : arrangement(arrangement) {}

    /// Follows what is on the screen and, if it `listens`, this frame's directions and confirmation.
    void Update(bool listens);
    void SetShown(bool value) { shown = value; }
    void Set(Control* control);
    /// Lets go of its control while there is nothing to navigate.
    void Suspend() { current = nullptr; }
    /// Nothing while it is not shown.
    Control* Current() const { return shown ? current.Get() : nullptr; }

private:
    bool CanTake(const Control& control) const;
    std::vector<Control*> Candidates() const;
    void ChooseFirst();
    Vec2 PressedDirection();
    void Move(Vec2 direction);

    const Arrangement& arrangement;
    Ref<Control> current;
    /// Where it has been, so that it comes back to the button that opened a window.
    std::vector<Ref<Control>> history;
    bool shown = false;
    Vec2 heldDirection{0};
    double repeatAt = 0;
    Ref<Widget> modal;
    double modalSince = 0;
};

}
