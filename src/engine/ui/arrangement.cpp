/*
 * Walks the widget trees from the top down, works out each widget's size, transform, opacity and
 * clip, and lists the shown ones with parents ahead of their children. Painting follows the list
 * forwards and the hit test goes backwards, so what is painted last is hit first. `Update` places
 * canvases for the real screen, while `Survey` measures given roots, with the caller's test
 * deciding what counts. Both rebuild the same list, so painting and queries answer for whichever
 * ran last.
 */
#include "engine/ui/arrangement.h"

#include <ranges>

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/paint/brush.h"

namespace engine::inline ui {
namespace {

/// From a widget's own space to its parent's.
Mat3 ToParent(const Widget& widget, Vec2 size, Rect room) {
    const Anchor& anchor = widget.anchor;
    Vec2 corner = room.min + room.size * anchor.min;
    // A stretched axis starts at its low margin. On any other, the pivot is laid on the anchor and
    // defaults to it: a widget 100 wide, anchored at 1 in a room of 400, starts at 400 - 1 * 100 =
    // 300 and ends flush with the edge.
    for (const int axis : {0, 1}) {
        const float pivot = widget.pivot.value_or(anchor.min)[axis];
        corner[axis] += anchor.Stretches(axis) ? widget.margin.low[axis] : -pivot * size[axis];
    }
    const Object& object = widget.Owner();
    const Vec2 scale = Vec2(object.LocalScale()) * widget.squash;
    const Vec2 right = Vec2(object.LocalRotation() * kRight) * scale.x;
    const Vec2 up = Vec2(object.LocalRotation() * kUp) * scale.y;
    // Rotation and scale leave this point where it is, as the origin below makes up for what they
    // do to it. Its default is the centre, unlike that of the pivot above.
    const Vec2 hinge = widget.pivot.value_or(Vec2(0.5f)) * size;
    const Vec2 origin = corner + widget.offset + Vec2(object.LocalPosition()) + hinge - right * hinge.x - up * hinge.y;
    return {Vec3(right, 0), Vec3(up, 0), Vec3(origin, 1)};
}

}

void Arrangement::Update(std::span<Canvas* const> canvases, Vec2 screen, float pixelsPerUnit) {
    // The walk turns back at whatever is hidden and never reaches the widgets below it, so their
    // old `shown` has to be cleared beforehand.
    for (Widget* widget : widgets) {
        if (widget) widget->placed.shown = false;
    }
    widgets.clear();
    modal = nullptr;
    const Mat3 toScreen(pixelsPerUnit, 0, 0, 0, pixelsPerUnit, 0, 0, 0, 1);
    const Widget::Place whole{screen / pixelsPerUnit, toScreen, {Vec2(0), screen}, 1, true};
    for (Canvas* canvas : canvases) Place(*canvas, whole, {Vec2(0), whole.size});
}

void Arrangement::Survey(std::span<Widget* const> roots, Vec2 screen, const Showing& shown) {
    widgets.clear();
    modal = nullptr;
    survey = &shown;
    const Widget::Place whole{screen, Mat3(1), {Vec2(0), screen}, 1, true};
    for (Widget* root : roots) Place(*root, whole, {Vec2(0), whole.size});
    // While set, this switches `Place` and `Counts` to the caller's test. It points at the
    // caller's function, so it must not outlast the call.
    survey = nullptr;
}

void Arrangement::Place(Widget& widget, const Widget::Place& parent, Rect room) {
    Widget::Place& placed = widget.placed = parent;
    if (!dynamic_cast<Canvas*>(&widget)) {
        placed.size = widget.Measure(room.size, survey);
        placed.toScreen = parent.toScreen * ToParent(widget, placed.size, room);
    }
    placed.opacity *= Clamp01(widget.opacity);
    // A survey measures what fades in as well.
    placed.shown = placed.opacity > 0 || survey;
    if (!placed.shown) return;
    if (widget.modal) {
        // A modal placed later replaces an earlier one. The index is taken before the widget is
        // added, which makes it the modal's own position in the list.
        modal = widget;
        modalIndex = widgets.size();
    }
    widgets.emplace_back(widget);

    Widget::Place inside = placed;
    if (widget.clips) inside.clip = widget.VisibleRect();
    PlaceChildren(widget.Owner(), inside);
}

void Arrangement::PlaceChildren(const Object& object, const Widget::Place& parent) {
    const Layout* layout = object.Get<Layout>();
    const std::vector<Layout::Cell> cells = layout ? layout->Cells(parent.size, survey) : std::vector<Layout::Cell>();
    auto cell = cells.begin();
    for (int index = 0; index < object.ChildCount(); ++index) {
        const Object& child = object.Child(index);
        Widget* widget = child.Get<Widget>();
        if (!Counts(child, widget)) continue;
        if (!widget) {
            PlaceChildren(child, parent);
        } else {
            // Cells must come in the order of the children, as one is used up only when it
            // matches. With cells for A and C, a child B between them gets the parent's whole
            // room, and C still finds its own.
            const Rect room = cell != cells.end() && cell->widget == widget ? cell++->rect : Rect{Vec2(0), parent.size};
            if (!dynamic_cast<Canvas*>(widget)) Place(*widget, parent, room);
        }
    }
}

bool Arrangement::Counts(const Object& object, const Widget* widget) const {
    if (survey) return (*survey)(object);
    return object.IsActive() && (!widget || widget->IsRunning());
}

void Arrangement::Paint(Brush brush) const {
    for (const Widget* widget : widgets) {
        if (!widget || !widget->IsVisible()) continue;
        brush.toScreen = widget->placed.toScreen;
        brush.opacity = widget->placed.opacity;
        brush.painter.Clip(widget->placed.clip);
        for (const auto& component : widget->Owner().Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsRunning()) graphic->Paint(brush, widget->Size());
        }
    }
    brush.painter.Clip(std::nullopt);
}

std::vector<Control*> Arrangement::Reachable() const {
    std::vector<Control*> controls;
    for (const Widget* widget : FromModal()) {
        Control* control = widget && widget->IsRunning() ? widget->Get<Control>() : nullptr;
        if (control && control->IsUsable()) controls.push_back(control);
    }
    return controls;
}

Widget* Arrangement::WidgetAt(Vec2 pixel) const {
    for (Widget* widget : FromModal() | std::views::reverse) {
        if (!widget || !widget->Contains(pixel)) continue;
        const Control* control = widget->Get<Control>();
        // A running control stops the search even if it is not usable, whereas `Reachable` asks
        // for both.
        if (widget->blocks || (control && control->IsRunning())) return widget;
    }
    // When nothing is hit, an open modal answers for the rest of the screen; without one the
    // result is null.
    return modal;
}

}
