#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"
#include "engine/ui/insets.h"

namespace engine::inline ui {

class Widget;

/// Says which objects count as shown when a tree of widgets is surveyed: laid out as it would be if they were, whether
/// they are awake or not. In play, the widgets that are running are shown.
using Showing = std::function<bool(const Object&)>;
/// Whether a widget takes room when it is arranged, with `survey` if that is given.
bool TakesPart(const Widget& widget, const Showing* survey);

/// A rectangle on a canvas, placed within the nearest widget above it. Lengths are units of the interface: pixels of a
/// 1280x720 window, with y upwards. It also follows its object's local position, roll and scale, which clips animate.
class Widget : public Component {
public:
    static void Describe(Type<Widget>& type);

    /// The size that it takes in a parent of this size.
    Vec2 Measure(Vec2 parentSize, const Showing* survey = nullptr) const;
    /// The widget that it is placed within.
    Widget* Parent() const;

    // These tell of the latest arrangement, which is made at the end of every frame and by `Ui::Arrange`.
    Vec2 Size() const { return placed.size; }
    /// The box round it, in pixels from the bottom left of the screen.
    Rect ScreenRect() const;
    /// The part of that which is on the screen and not clipped.
    Rect VisibleRect() const;
    /// Some of it is on the screen, whatever may lie on top.
    bool IsVisible() const;
    bool Contains(Vec2 pixel) const;
    /// From pixels of the screen to its own units, counted from its bottom left corner.
    Vec2 ToLocal(Vec2 pixel) const;
    /// Changes `offset` so that its centre comes to lie on a pixel of the screen.
    void CenterOn(Vec2 pixel);

    Anchor anchor;
    /// Its own point that lies on the anchor, and about which it turns and scales. Without one, it lies inside the
    /// corner or edge that it is anchored to, and turns about its centre.
    std::optional<Vec2> pivot;
    Vec2 offset{0};
    /// Zero on an axis takes the size of what it shows or lays out. Not used on an axis that stretches.
    Vec2 size{0};
    /// Kept free round it on an axis that stretches.
    Insets margin;
    /// Fades it with all below it. At 0 it takes no presses either.
    float opacity = 1;
    /// Cuts off what is below it at its own edges.
    bool clips = false;
    /// Takes presses, as a control does, so that they do not reach what lies behind it.
    bool blocks = false;
    /// While it is shown, nothing behind it takes presses, shortcuts or the focus.
    bool modal = false;
    /// Its parent's `Layout` leaves it alone.
    bool floats = false;
    /// A scale that controls add while they are pressed, apart from any that is animated.
    float squash = 1;

private:
    friend class Arrangement;

    struct Place {
        Vec2 size{0};
        Mat3 toScreen{1};
        Rect clip;
        float opacity = 1;
        bool shown = false;
    };

    Place placed;
};

}
