#pragma once

#include "engine/core/signal.h"
#include "engine/scene/binding.h"
#include "engine/ui/control.h"

namespace engine::inline ui {

class Image;

/// A value from 0 to 1 along a track. One that is not `interactable` is a progress bar.
class Slider : public Control {
public:
    static void Describe(Type<Slider>& type);

    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnNudge(Vec2 direction) override;
    bool TakesFocus() const override { return true; }

    /// Setting it tells nobody.
    float value = 0;
    /// How many places it can stand at, both ends among them; 0 for anywhere.
    int steps = 0;
    /// Called with the new value when the player moves it.
    Binding change;
    Signal<float> changed;

private:
    void OnLateFrame() override;
    void MoveTo(float wanted);

    /// Filled as far as the value.
    Ref<Image> fill;
    /// Slides from the left of its parent to the right.
    Ref<Widget> knob;
    std::string sound = "sounds/ui/tick";
};

}
