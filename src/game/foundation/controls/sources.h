#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Something that feeds a virtual button. "Now" is this frame, or this physics step when asked during one.
class IButton {
public:
    virtual ~IButton() = default;

    virtual bool Pressed() const = 0;
    virtual bool PressedDown() const = 0;
    virtual bool PressedUp() const = 0;
};

/// Something that feeds a virtual pair of axes.
class IAxes2 {
public:
    virtual ~IAxes2() = default;

    virtual Vec2 GetAxes() const = 0;
    /// It is being operated.
    virtual bool Touched() const = 0;
};

/// All the sources of one virtual button: it goes down with the first of them and up with the last.
class ButtonHandler : public IButton {
public:
    void AddButton(const IButton& button);
    void RemoveButton(const IButton& button) { std::erase(buttons, &button); }

    bool Pressed() const override;
    bool PressedDown() const override;
    bool PressedUp() const override;

private:
    std::vector<const IButton*> buttons;
};

/// All the sources of one pair of axes: the first that is touched decides.
class Axes2Handler : public IAxes2 {
public:
    void AddAxes(const IAxes2& axes);
    void RemoveAxes(const IAxes2& axes) { std::erase(axes2group, &axes); }

    Vec2 GetAxes() const override;
    bool Touched() const override;

private:
    std::vector<const IAxes2*> axes2group;
};

}
