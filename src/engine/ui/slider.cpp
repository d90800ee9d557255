/*
 * Turns drags and nudges into a value from 0 to 1. Both go through MoveTo, which clamps, snaps to
 * a step and tells listeners only when the value differs. OnLateFrame copies the value to the fill
 * and the knob, so one that was set directly shows too.
 */
#include "engine/ui/slider.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace engine::inline ui {
namespace {

/// How many presses of a key cross a slider that has no steps.
constexpr float kNudgesAcross = 10;

}

void Slider::Describe(Type<Slider>& type) {
    type.Extends<Control>()
        .Field("value", &Slider::value)
        .Field("steps", &Slider::steps)
        .Field("change", &Slider::change)
        .Field("fill", &Slider::fill)
        .Field("knob", &Slider::knob)
        .Field("sound", &Slider::sound);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    // Measures along the knob's parent, since the knob's anchor is a fraction of that.
    const Widget& track = knob && knob->Parent() ? *knob->Parent() : GetWidget();
    MoveTo(InverseLerp(0, track.Size().x, track.ToLocal(event.position).x));
}

void Slider::OnPointerUp(const PointerEvent&) {
    Use<Ui>().PlaySound(sound);
}

bool Slider::OnNudge(Vec2 direction) {
    if (direction.x == 0) return false;
    // With 5 steps there are 4 gaps, so a nudge right from 0.5 gives (2 + 1) / 4 = 0.75.
    const float stops = steps > 1 ? steps - 1 : kNudgesAcross;
    MoveTo((std::round(value * stops) + direction.x) / stops);
    Use<Ui>().PlaySound(sound);
    return true;
}

void Slider::MoveTo(float wanted) {
    wanted = Clamp01(wanted);
    if (steps > 1) wanted = std::round(wanted * (steps - 1)) / (steps - 1);
    if (std::exchange(value, wanted) == wanted) return;
    change.Invoke(value);
    changed.Raise(value);
}

void Slider::OnLateFrame() {
    if (fill) fill->fillAmount = value;
    if (knob) knob->anchor = Anchor::At({Clamp01(value), 0.5f});
}

}
