#pragma once

#include "engine/ui/paint/atlas.h"

namespace engine::inline render {
class Painter;
}

namespace engine::inline ui {

/// Paints in one widget's own space: units of the interface from its bottom left corner.
struct Brush {
    /// Paints the part `window` of a region, as fractions from its bottom left, over `rect`. `slant` leans it right.
    void Quad(const Region& region, Rect rect, Color color, Rect window = {{0, 0}, {1, 1}}, float slant = 0) const;
    /// Paints what lies inside `visible` of a region that is stretched over `rect`.
    void Cropped(const Region& region, Rect rect, Rect visible, Color color, Rect window = {{0, 0}, {1, 1}}) const;
    /// Paints a sector of a region, clockwise from the top; `turn` is 1 for all of it.
    void Sector(const Region& region, Rect rect, float turn, Color color) const;
    /// Stretches a sprite over `rect` and keeps the shape of its border, painting only what lies inside `visible`.
    void Sliced(const Sprite& sprite, Rect rect, Rect visible, Color color) const;

    /// The nearest point that lies on the corner of a pixel, unless the widget is turned or scaled.
    Vec2 Snapped(Vec2 point) const;
    Rect Snapped(Rect rect) const;

    Painter& painter;
    Atlas& atlas;
    Fonts& fonts;
    Mat3 toScreen;
    /// The canvas's scale, whatever the widget's own.
    float pixelsPerUnit;
    float opacity;
};

/// What two rectangles have in common; its size is zero if they are apart.
Rect Intersection(Rect a, Rect b);

}
