#include "engine/ui/focus.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/ui/scroll_view.h"

namespace engine::inline ui {
namespace {

constexpr float kStickThreshold = 0.5f;
constexpr double kFirstRepeat = 0.4;
constexpr double kNextRepeat = 0.12;
/// A window that has just opened is not confirmed by a press that was meant for the game.
constexpr double kModalGrace = 0.25;
/// How much more it costs to stray from the direction than to follow it.
constexpr float kSidewaysCost = 3;
/// Of two that are equally in the way, the one that is straighter ahead wins.
constexpr float kOffCenterCost = 0.1f;

ScrollView* ScrollViewAbove(const Control& control) {
    return control.Owner().Parent() ? control.Owner().Parent()->GetInParents<ScrollView>() : nullptr;
}

float Cost(Rect from, Rect to, Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1;
    const Vec2 apart = to.Center() - from.Center();
    if (glm::dot(apart, direction) < std::min(from.size[along], to.size[along]) * 0.5f) return kInfinity;
    const Vec2 gap = glm::max(glm::abs(apart) - (from.size + to.size) * 0.5f, 0.0f);
    return gap[along] + gap[1 - along] * kSidewaysCost + std::abs(apart[1 - along]) * kOffCenterCost;
}

}

bool Focus::CanTake(const Control& control) const {
    if (!control.IsUsable() || !control.TakesFocus()) return false;
    // What is scrolled out of sight can be reached as long as its scroll view can.
    const ScrollView* view = ScrollViewAbove(control);
    const Widget& seen = view ? view->GetWidget() : control.GetWidget();
    const Widget* top = seen.IsVisible() ? arrangement.WidgetAt(seen.VisibleRect().Center()) : nullptr;
    return top && top->Owner().IsWithin(seen.Owner());
}

std::vector<Control*> Focus::Candidates() const {
    std::vector<Control*> controls = arrangement.Reachable();
    std::erase_if(controls, [&](const Control* control) { return !CanTake(*control); });
    return controls;
}

void Focus::Set(Control* control) {
    current = control;
    if (!control) return;
    std::erase_if(history, [&](const Control* old) { return !old || old == control; });
    history.emplace_back(control);
    if (ScrollView* view = ScrollViewAbove(*control)) view->Reveal(control->GetWidget());
}

void Focus::ChooseFirst() {
    const auto rank = [&](const Control* control) {
        const auto visit = std::ranges::find(history, control, &Ref<Control>::Get);
        const bool leaves = std::ranges::count(control->shortcut.names, "Cancel") > 0;
        const auto recency = leaves || visit == history.end() ? -1 : visit - history.begin();
        return std::tuple(recency, control->focusFirst, !leaves);
    };
    const std::vector<Control*> candidates = Candidates();
    Set(candidates.empty() ? nullptr : std::ranges::max(candidates, {}, rank));
}

Vec2 Focus::PressedDirection() {
    const Vec2 axes(Use<Input>().Axis("Horizontal"), Use<Input>().Axis("Vertical"));
    const int axis = std::abs(axes.x) > std::abs(axes.y) ? 0 : 1;
    Vec2 direction(0);
    if (std::abs(axes[axis]) > kStickThreshold) direction[axis] = glm::sign(axes[axis]);
    const bool isNew = std::exchange(heldDirection, direction) != direction;
    if (!isNew && Time().realNow < repeatAt) return Vec2(0);
    repeatAt = Time().realNow + (isNew ? kFirstRepeat : kNextRepeat);
    return direction;
}

void Focus::Move(Vec2 direction) {
    if (current->OnNudge(direction)) return;
    const Rect from = current->GetWidget().ScreenRect();
    const ScrollView* view = ScrollViewAbove(*current);
    Control* best = nullptr;
    // It walks a list to its end before it leaves it, and enters one only where that is in sight.
    std::pair<bool, float> lowest(true, kInfinity);
    for (Control* candidate : Candidates()) {
        const bool inSameList = view && ScrollViewAbove(*candidate) == view;
        if (candidate == current || (!inSameList && !candidate->GetWidget().IsVisible())) continue;
        const std::pair cost(!inSameList, Cost(from, candidate->GetWidget().ScreenRect(), direction));
        if (cost.second == kInfinity || cost >= lowest) continue;
        lowest = cost;
        best = candidate;
    }
    if (best) Set(best);
}

void Focus::Update(bool listens) {
    if (modal != arrangement.Modal()) {
        modal = arrangement.Modal();
        modalSince = Time().realNow;
    }
    const Vec2 direction = PressedDirection();
    const bool moves = listens && direction != Vec2(0);
    const bool submits = listens && Use<Input>().ButtonDown("Submit");
    const bool wasShown = Current() != nullptr;
    shown |= moves || submits;
    if (shown && (!current || !CanTake(*current))) ChooseFirst();
    if (!wasShown || !current) return;
    if (moves) Move(direction);
    if (submits && (!modal || Time().realNow - modalSince > kModalGrace)) current->OnSubmit();
}

}
