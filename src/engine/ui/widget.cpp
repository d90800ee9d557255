/*
 * Works out how large a widget wants to be and answers questions about where it ended up.
 * Measuring uses the anchors, the set size and the content. The other geometry reads the place
 * that the arrangement last stored, so it lags behind changes made since then.
 */
#include "engine/ui/widget.h"

#include "engine/scene/type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/paint/brush.h"

namespace engine::inline ui {

void Widget::Describe(Type<Widget>& type) {
    type.Field("anchor", &Widget::anchor)
        .Field("pivot", &Widget::pivot)
        .Field("offset", &Widget::offset)
        .Field("size", &Widget::size)
        .Field("margin", &Widget::margin)
        .Field("opacity", &Widget::opacity)
        .Field("clips", &Widget::clips)
        .Field("blocks", &Widget::blocks)
        .Field("modal", &Widget::modal)
        .Field("floats", &Widget::floats);
}

bool TakesPart(const Widget& widget, const Showing* survey) {
    return survey ? (*survey)(widget.Owner()) : widget.IsRunning();
}

Vec2 Widget::Measure(Vec2 parentSize, const Showing* survey) const {
    // Half of a parent 400 wide, less margins of 20 in total, leaves 400 * 0.5 - 20 = 180. Margins
    // larger than the span give 0, not a negative size.
    const Vec2 span = glm::max(parentSize * (anchor.max - anchor.min) - margin.Total(), 0.0f);
    const Vec2 given(anchor.Stretches(0) ? span.x : size.x, anchor.Stretches(1) ? span.y : size.y);
    if (given.x != 0 && given.y != 0) return given;

    // A text decides over the picture behind it, and laid-out children over both.
    Vec2 content(0);
    if (const Layout* layout = Get<Layout>()) {
        content = layout->ContentSize(given, survey);
    } else if (const auto graphics = Owner().GetAll<Graphic>(); !graphics.empty()) {
        content = graphics.back()->NaturalSize(given);
    }
    // A stretched axis keeps its span even when that is 0; only an unstretched axis with no size
    // falls back on the content.
    const auto decided = [&](int axis) { return given[axis] != 0 || anchor.Stretches(axis); };
    return {decided(0) ? given.x : content.x, decided(1) ? given.y : content.y};
}

Widget* Widget::Parent() const {
    return Owner().Parent() ? Owner().Parent()->GetInParents<Widget>() : nullptr;
}

Rect Widget::ScreenRect() const {
    const Vec2 center(placed.toScreen * Vec3(placed.size * 0.5f, 1));
    // The upright box round a turned widget: 100x20 turned by 90 degrees gives 20x100.
    const Vec2 extent =
        glm::abs(Vec2(placed.toScreen[0])) * placed.size.x + glm::abs(Vec2(placed.toScreen[1])) * placed.size.y;
    return {center - extent * 0.5f, extent};
}

Rect Widget::VisibleRect() const {
    return Intersection(ScreenRect(), placed.clip);
}

bool Widget::IsVisible() const {
    const Vec2 seen = VisibleRect().size;
    return placed.shown && IsRunning() && seen.x > 0 && seen.y > 0;
}

bool Widget::Contains(Vec2 pixel) const {
    return IsVisible() && placed.clip.Contains(pixel) && Rect{Vec2(0), placed.size}.Contains(ToLocal(pixel));
}

Vec2 Widget::ToLocal(Vec2 pixel) const {
    // A widget scaled to nothing has no inverse. The point returned lies outside any rectangle
    // that starts at 0, so Contains fails.
    if (glm::determinant(placed.toScreen) == 0) return Vec2(-1);
    return Vec2(glm::inverse(placed.toScreen) * Vec3(pixel, 1));
}

void Widget::CenterOn(Vec2 pixel) {
    const Widget* parent = Parent();
    if (!parent) return;
    // Where the centre would lie with no offset. Anchored to the left edge without a pivot, a
    // widget 100 wide has it at 0 + 0.5 * 100 = 50.
    const Vec2 unmoved = parent->Size() * anchor.Center() + (0.5f - pivot.value_or(anchor.Center())) * placed.size;
    offset = parent->ToLocal(pixel) - unmoved - Vec2(Owner().LocalPosition());
}

}
