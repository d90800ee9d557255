#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/binding.h"
#include "engine/ui/control.h"

namespace engine::inline ui {

/// Does something when a finger is lifted from it, its shortcut is pressed, or it is confirmed with the focus.
class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    virtual void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnShortcut(bool down) override;
    void OnSubmit() override;
    bool KeepsDrags() const override { return false; }
    bool TakesFocus() const override { return focusable; }

    Binding click;
    /// Further calls after `click`, in order, for a button that does more than one thing.
    std::vector<Binding> then;
    Signal<> clicked;
    /// A sound or a folder of takes; empty for silence.
    std::string sound = "sounds/ui/click";
    bool focusable = true;

protected:
    void OnDisable() override;

private:
    bool IsOver(const PointerEvent& event) const;

    std::optional<int> pointer;
    /// Where it was when it was pressed, before it shrank from under the finger.
    Rect pressedRect;
};

}
