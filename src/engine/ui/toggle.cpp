/*
 * Each click flips a boolean and tells the listeners, while a drawn value chases it frame by frame
 * to fade the mark and slide the knob.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/clock.h"
#include "engine/scene/type.h"
#include "engine/ui/widget.h"

namespace engine::inline ui {
namespace {

constexpr float kSwitchSeconds = 0.12f;

}

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Button>()
        .Field("value", &Toggle::value)
        .Field("change", &Toggle::change)
        .Field("mark", &Toggle::mark)
        .Field("knob", &Toggle::knob);
}

void Toggle::Click() {
    value = !value;
    Button::Click();
    change.Invoke(value);
    changed.Raise(value);
}

// Starts from the settled look, so a toggle enabled while on does not animate.
void Toggle::OnEnable() {
    shown = value;
}

void Toggle::OnLateFrame() {
    Button::OnLateFrame();
    shown = MoveTowards(shown, value, Time().realDelta / kSwitchSeconds);
    if (mark) mark->opacity = shown;
    if (knob) knob->anchor = Anchor::At({glm::smoothstep(0.0f, 1.0f, shown), 0.5f});
}

}
