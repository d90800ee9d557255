#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace engine::inline ui {

/// A window on a larger `content` widget, which is anchored to its top, or to its left if it scrolls sideways. It is
/// moved by dragging, by the wheel, and to follow the focus.
class ScrollView : public Control {
public:
    static void Describe(Type<ScrollView>& type);

    /// How far there is to scroll, in units.
    float Range() const;
    /// Eases to a position. `kInfinity` is the end, however far the content grows.
    void ScrollTo(float wanted) { goal = wanted; }
    void ScrollBy(float distance);
    /// Scrolls until all of `widget` is in view.
    void Reveal(const Widget& widget);
    /// How far `movement`, in pixels, goes along it.
    float Along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnNudge(Vec2 direction) override;
    /// Only if nothing in it does.
    bool TakesFocus() const override;

    /// How far it is scrolled from the start, in units.
    float position = 0;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Glide(float seconds);
    void ShowThumb();
    int Axis() const { return horizontal ? 0 : 1; }

    Ref<Widget> content;
    /// Shows within its parent which part is in view.
    Ref<Widget> thumb;
    bool horizontal = false;

    std::optional<int> pointer;
    Vec2 lastTouch{0};
    float lastPosition = 0;
    float speed = 0;
    std::optional<float> goal;
};

}
