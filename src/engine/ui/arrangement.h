#pragma once

#include <span>

#include "engine/ui/widget.h"

namespace engine::inline ui {

class Canvas;
class Control;
struct Brush;

/// Where every shown widget lies on the screen, from the bottom one to the top.
class Arrangement {
public:
    void Update(std::span<Canvas* const> canvases, Vec2 screen, float pixelsPerUnit);
    /// Places trees of widgets on a screen of this many units as if the objects that `shown` names were shown. Tools
    /// use it to measure screens that are never woken; the trees need not be on a canvas.
    void Survey(std::span<Widget* const> roots, Vec2 screen, const Showing& shown);
    void Paint(Brush brush) const;

    const std::vector<Ref<Widget>>& Widgets() const { return widgets; }
    /// The topmost modal widget.
    Widget* Modal() const { return modal; }
    /// The usable controls that no modal widget shuts out, from the bottom one to the top.
    std::vector<Control*> Reachable() const;
    /// The topmost widget at a pixel that has a control or blocks, or else the modal one.
    Widget* WidgetAt(Vec2 pixel) const;

private:
    void Place(Widget& widget, const Widget::Place& parent, Rect room);
    void PlaceChildren(const Object& object, const Widget::Place& parent);
    bool Counts(const Object& object, const Widget* widget) const;
    std::span<const Ref<Widget>> FromModal() const { return std::span(widgets).subspan(modal ? modalIndex : 0); }

    std::vector<Ref<Widget>> widgets;
    Ref<Widget> modal;
    size_t modalIndex = 0;
    /// While surveying.
    const Showing* survey = nullptr;
};

}
