#pragma once

#include "engine/ui/button.h"

namespace engine::inline ui {

/// A button that switches between on and off.
class Toggle : public Button {
public:
    static void Describe(Type<Toggle>& type);

    void Click() override;

    /// Setting it tells nobody.
    bool value = false;
    /// Called with the new value when the player switches it.
    Binding change;
    Signal<bool> changed;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    /// Fades in as it is switched on.
    Ref<Widget> mark;
    /// Slides from the left of its parent to the right.
    Ref<Widget> knob;
    float shown = 0;
};

}
