/*
 * Keeps one scroll position, in units from the start, and moves the content to match. Dragging
 * changes the position directly, while the wheel, nudges and Reveal only set a goal. OnLateFrame
 * then measures the finger's speed or lets Glide move the position, and writes the content's
 * offset and the thumb from the result.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/clock.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace engine::inline ui {
namespace {

// Rates, by which a difference shrinks in a second as a power of e.
constexpr float kFriction = 3.5f;
constexpr float kEasing = 14;
constexpr float kSpeedTracking = 25;
/// Beyond its ends, the content follows the finger by this much.
constexpr float kGive = 0.35f;
constexpr float kNudgeDistance = 120;
constexpr float kRevealMargin = 14;
constexpr float kShortestThumb = 0.1f;

float Share(float rate, float seconds) {
    // The part of a difference that closes in this time, whatever the frame rate: kEasing over a
    // sixtieth of a second gives about 0.21, and two half steps come to the same as a whole one.
    return 1 - std::exp(-rate * seconds);
}

}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Extends<Control>()
        .Field("content", &ScrollView::content)
        .Field("thumb", &ScrollView::thumb)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("position", &ScrollView::position);
}

void ScrollView::OnCreate() {
    GetWidget().clips = true;
}

void ScrollView::OnDisable() {
    // The finger's release may never be told once this is disabled. A pointer left behind would
    // turn away later fingers and keep Glide from running.
    pointer.reset();
    speed = 0;
}

float ScrollView::Range() const {
    return std::max(0.0f, content->Size()[Axis()] - GetWidget().Size()[Axis()]);
}

void ScrollView::ScrollBy(float distance) {
    // Counting from the goal lets quick steps add up. An infinite goal is first brought down to
    // the end: with a range of 300, a step of -90 leads to 210.
    goal = std::clamp(std::min(goal.value_or(position), Range()) + distance, 0.0f, Range());
}

void ScrollView::Reveal(const Widget& widget) {
    const Rect rect = widget.ScreenRect();
    const auto fromStart = [&](Vec2 pixel) {
        const Vec2 local = content->ToLocal(pixel);
        return horizontal ? local.x : content->Size().y - local.y;
    };
    // The braces choose the overload that returns values; the one with two arguments would return
    // references to temporaries.
    const auto [start, end] = std::minmax({fromStart(rect.min), fromStart(rect.Max())});
    const float view = GetWidget().Size()[Axis()];
    // Moves no further than needed, and the start wins if the widget is too large. In a view of
    // 200 at position 0, a widget from 250 to 290 gives 290 + 14 - 200 = 104. Glide clamps a goal
    // that lies outside the range.
    goal = std::min(std::max(position, end + kRevealMargin - view), start - kRevealMargin);
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    if (pointer) return;
    pointer = event.id;
    lastTouch = event.position;
    speed = 0;
    goal.reset();
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
    if (pointer != event.id) return;
    const float distance = Along(event.position - std::exchange(lastTouch, event.position)) / Use<Ui>().Scale();
    // The free part of the movement stops at the end, or at the position if that is already beyond
    // it, so coming back is never slowed. From 290 with a range of 300, a drag of 30 gives 300 +
    // 0.35 * 20 = 307.
    const float within = std::clamp(position + distance, std::min(position, 0.0f), std::max(position, Range()));
    position = Lerp(within, position + distance, kGive);
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
    if (pointer == event.id) pointer.reset();
}

bool ScrollView::OnNudge(Vec2 direction) {
    const float before = std::clamp(goal.value_or(position), 0.0f, Range());
    ScrollBy(-Along(direction) * kNudgeDistance);
    // Both sides are clamped, so a nudge at the end returns false even if the goal was infinite.
    return std::abs(*goal - before) > 1;
}

bool ScrollView::TakesFocus() const {
    const auto takesFocus = [](const Control* control) { return control->IsUsable() && control->TakesFocus(); };
    return Range() > 0 && std::ranges::none_of(content->Owner().GetAllInChildren<Control>(), takesFocus);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time().realDelta;
    if (!pointer) {
        Glide(seconds);
    } else if (seconds > 0) {
        speed = Lerp(speed, (position - lastPosition) / seconds, Share(kSpeedTracking, seconds));
    }
    lastPosition = position;
    content->offset[Axis()] = horizontal ? -position : position;
    if (thumb) ShowThumb();
}

void ScrollView::Glide(float seconds) {
    if (goal) speed = 0;
    position += speed * seconds;
    // The goal stays set after it is reached and is clamped anew each frame, so an infinite one
    // follows content that grows. OnPointerDown clears it.
    const float rest = std::clamp(goal.value_or(position), 0.0f, Range());
    // Within the range the speed fades by friction; past an end it is braked much harder while the
    // position eases back.
    speed *= 1 - Share(rest == position ? kFriction : 2 * kEasing, seconds);
    position = std::abs(rest - position) < 0.1f ? rest : Lerp(position, rest, Share(kEasing, seconds));
}

void ScrollView::ShowThumb() {
    const float view = GetWidget().Size()[Axis()];
    const float length = Range() > 0 ? std::max(view / (view + Range()), kShortestThumb) : 1;
    // The thumb travels over what its length leaves free. A view of 600 with a range of 300 gives
    // a length of 2/3; at position 150 it starts at 0.5 * 1/3, about 0.17.
    const float fraction = InverseLerp(0, Range(), position);
    thumb->anchor.min[Axis()] = (horizontal ? fraction : 1 - fraction) * (1 - length);
    thumb->anchor.max[Axis()] = thumb->anchor.min[Axis()] + length;
    thumb->opacity = Range() > 0;
}

}
