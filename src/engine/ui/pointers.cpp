/*
 * Routes touches, the wheel and shortcuts to controls, and remembers between calls who holds what.
 * A finger that goes down on a control gets a grip, which lasts until it lifts or the control is
 * lost; Drag may pass the grip on to a scroll view. PressShortcuts adds to the held shortcuts and
 * CancelLost removes them, so a shortcut's release is told only when CancelLost runs.
 */
#include "engine/ui/pointers.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/scene/use.h"
#include "engine/ui/scroll_view.h"

namespace engine::inline ui {
namespace {

/// In units.
constexpr float kDragThreshold = 12;
constexpr float kNotchDistance = 90;

void Tell(Control* control, void (Control::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (control) control->Guard([&] { (control->*handler)(event); });
}

void TellShortcut(Control* control, bool down) {
    if (control && control->IsRunning()) control->Guard([&] { control->OnShortcut(down); });
}

ScrollView* ScrollViewRound(const Widget* widget) {
    ScrollView* view = widget ? widget->Owner().GetInParents<ScrollView>() : nullptr;
    // Only the view that was found is considered: if it is not usable, the search does not go on
    // to one further out.
    return view && view->IsUsable() ? view : nullptr;
}

}

void Pointers::CancelLost() {
    if (grips.empty() && heldShortcuts.empty()) return;
    const std::vector<Control*> reachable = arrangement.Reachable();
    const auto isLost = [&](const Control* control) { return std::ranges::count(reachable, control) == 0; };
    std::erase_if(grips, [&](const Grip& grip) {
        if (!isLost(grip.control)) return false;
        const PointerEvent taken{grip.latest.id, grip.latest.position, true};
        // A control that has stopped running is not told, but its grip goes all the same.
        if (grip.control && grip.control->IsRunning()) Tell(grip.control, &Control::OnPointerUp, taken);
        return true;
    });
    std::erase_if(heldShortcuts, [&](Control* control) {
        const auto isHeld = [](const std::string& name) { return Use<Input>().ButtonHeld(name); };
        // This is the ordinary release as well as the loss. A control with two names stays held
        // until neither of them is.
        if (!isLost(control) && std::ranges::any_of(control->shortcut.names, isHeld)) return false;
        TellShortcut(control, false);
        return true;
    });
}

void Pointers::Touch(const TouchEvent& touch, float pixelsPerUnit) {
    const PointerEvent event{touch.id, touch.position};
    if (touch.phase == TouchPhase::Down) {
        const Widget* widget = arrangement.WidgetAt(touch.position);
        Control* control = widget ? widget->Get<Control>() : nullptr;
        if (!control || !control->IsUsable()) control = ScrollViewRound(widget);
        if (control) grips.push_back({control, event, touch.position});
        return Tell(control, &Control::OnPointerDown, event);
    }
    const auto grip = std::ranges::find(grips, touch.id, [](const Grip& held) { return held.latest.id; });
    // Fingers without a grip are ignored until they go down again: they began on nothing that
    // takes them, or their control was lost.
    if (grip == grips.end()) return;
    grip->latest = event;
    const bool alive = grip->control && grip->control->IsRunning();
    if (touch.phase == TouchPhase::Move && alive) return Drag(*grip, pixelsPerUnit);
    // Erasing destroys the grip, so its control is copied first. A move also ends up here if the
    // control no longer runs, and then drops the grip without a word.
    Control* control = grip->control;
    grips.erase(grip);
    if (alive) Tell(control, &Control::OnPointerUp, event);
}

void Pointers::Drag(Grip& grip, float pixelsPerUnit) {
    ScrollView* view = grip.control->KeepsDrags() ? nullptr : ScrollViewRound(&grip.control->GetWidget());
    if (view && std::abs(view->Along(grip.latest.position - grip.start)) > kDragThreshold * pixelsPerUnit) {
        Tell(grip.control, &Control::OnPointerUp, {grip.latest.id, grip.latest.position, true});
        grip.control = view;
        // The view is told of a press where the finger began, so the drag below covers the whole
        // way. At 2 pixels per unit the threshold is 24 pixels; a finger that has gone 30 scrolls
        // by all 30, not by the last 6.
        Tell(view, &Control::OnPointerDown, {grip.latest.id, grip.start});
    }
    Tell(grip.control, &Control::OnPointerDrag, grip.latest);
}

void Pointers::Wheel(Vec2 pixel, float notches) const {
    // A positive notch scrolls back towards the start, by 90 units.
    if (ScrollView* view = ScrollViewRound(arrangement.WidgetAt(pixel))) view->ScrollBy(-notches * kNotchDistance);
}

bool Pointers::PressShortcuts() {
    // Each name goes to the topmost control that has it, and all are chosen before any of them changes the screen.
    std::vector<std::string_view> taken;
    std::vector<Ref<Control>> pressed;
    const std::vector<Control*> reachable = arrangement.Reachable();
    for (Control* control : reachable | std::views::reverse) {
        const size_t takenBefore = taken.size();
        for (const std::string& name : control->shortcut.names) {
            if (Use<Input>().ButtonDown(name) && std::ranges::count(taken, name) == 0) taken.push_back(name);
        }
        // A hidden control has already taken its names by now, so no control beneath it answers to
        // them either.
        if (taken.size() > takenBefore && control->GetWidget().IsVisible()) pressed.emplace_back(control);
    }
    for (Control* control : pressed) {
        heldShortcuts.emplace_back(control);
        TellShortcut(control, true);
    }
    return !pressed.empty();
}

}
