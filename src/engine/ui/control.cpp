#include "engine/ui/control.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/type.h"
#include "engine/ui/widget.h"

namespace engine::inline ui {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kStiffness = 900;
constexpr float kDamping = 24;
/// The spring would blow up over a longer step.
constexpr float kLongestStep = 1 / 50.0f;
constexpr float kAtRest = 0.002f;

}

void Decode(const Node& node, Shortcuts& shortcuts) {
    shortcuts.names = node.IsScalar() ? std::vector{node.Text()} : node.As<std::vector<std::string>>();
}

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("shortcut", &Control::shortcut)
        .Field("focusFirst", &Control::focusFirst);
}

Widget& Control::GetWidget() const {
    return *Ref(Get<Widget>());
}

void Control::Check() {
    for (const std::string& name : shortcut.names) {
        if (!Use<Input>().Map().buttons.contains(name)) Report("unknown input button '" + name + "'");
    }
}

void Control::OnShortcut(bool down) {
    const PointerEvent event{PointerEvent::kShortcut, GetWidget().ScreenRect().Center()};
    down ? OnPointerDown(event) : OnPointerUp(event);
}

void Control::ShowTap() {
    GetWidget().squash = kPressedScale;
}

void Control::OnLateFrame() {
    Widget* widget = Get<Widget>();
    if (!widget) return;
    const float step = std::min(Time().realDelta, kLongestStep);
    const float target = looksPressed ? kPressedScale : 1;
    squashSpeed += ((target - widget->squash) * kStiffness - squashSpeed * kDamping) * step;
    widget->squash += squashSpeed * step;
    if (std::abs(widget->squash - target) + std::abs(squashSpeed * step) < kAtRest) {
        widget->squash = target;
        squashSpeed = 0;
    }
}

void Control::OnDisable() {
    looksPressed = false;
    squashSpeed = 0;
    if (Widget* widget = Get<Widget>()) widget->squash = 1;
}

}
