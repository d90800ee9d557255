/*
 * Turns rectangles in a widget's space into textured triangles for the painter. Quad and Sector
 * build their vertices with Corner, which applies the brush's transform and opacity. Cropped
 * narrows a rectangle and its window together before it calls Quad, and Sliced takes a region of
 * fitting resolution from the atlas and paints it as nine Cropped cells.
 */
#include "engine/ui/paint/brush.h"

#include "engine/render/painter.h"

namespace engine::inline ui {
namespace {

PaintVertex Corner(const Brush& brush, const Region& region, Vec2 point, Vec2 fraction, Color color) {
    // Fractions count up from the bottom, but a region's uv counts down from its top, so y is
    // turned over here.
    return {Vec2(brush.toScreen * Vec3(point, 1)), region.uv.min + region.uv.size * Vec2(fraction.x, 1 - fraction.y),
            color.WithAlpha(color.a * brush.opacity)};
}

/// How large a border is drawn: smaller where it would not fit, and with the height where no middle row can stretch.
float BorderScale(const Sprite& sprite, Vec2 size) {
    const Vec2 border = sprite.border.Total();
    // A sprite 40 high with borders of 10 above and below, in a rectangle 10 high, gets 10 / 20 =
    // 0.5. Without a middle row the scale may also rise above 1.
    const bool followsHeight = border.y == 0 || border.y >= sprite.size.y;
    const float scale = followsHeight ? size.y / sprite.size.y : std::min(1.0f, size.y / border.y);
    return border.x > 0 ? std::min(scale, size.x / border.x) : scale;
}

}

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

void Brush::Quad(const Region& region, Rect rect, Color color, Rect window, float slant) const {
    if (!region.texture) return;
    const auto corner = [&](Vec2 at) {
        const Vec2 lean(slant * rect.size.y * at.y, 0);
        return Corner(*this, region, rect.min + rect.size * at + lean, window.min + window.size * at, color);
    };
    const PaintVertex corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    constexpr uint16_t kOrder[] = {0, 1, 2, 0, 2, 3};
    painter.Triangles(region.texture, corners, kOrder);
}

void Brush::Cropped(const Region& region, Rect rect, Rect visible, Color color, Rect window) const {
    const Rect shown = Intersection(rect, visible);
    if (shown.size.x <= 0 || shown.size.y <= 0) return;
    // The test above also rules out a division by zero here. If only the right 75 of 100 units are
    // visible, the window runs from 0.25 to 1.
    const Vec2 scale = window.size / rect.size;
    Quad(region, shown, color, {window.min + (shown.min - rect.min) * scale, shown.size * scale});
}

void Brush::Sector(const Region& region, Rect rect, float turn, Color color) const {
    constexpr float kEighth = 0.125f;
    const auto onRim = [&](float at) {
        const Vec2 direction(std::sin(at * 2 * kPi), std::cos(at * 2 * kPi));
        // Dividing by the longer component pushes the point out to the square's rim: at 0.125 both
        // are equal, which gives the top right corner. Steps of an eighth therefore never cut off
        // a corner.
        const Vec2 fraction = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return Corner(*this, region, rect.min + rect.size * fraction, fraction, color);
    };
    const PaintVertex center = Corner(*this, region, rect.Center(), Vec2(0.5f), color);
    constexpr uint16_t kOrder[] = {0, 1, 2};
    for (float from = 0; from < turn; from += kEighth) {
        const PaintVertex corners[] = {center, onRim(from), onRim(std::min(from + kEighth, turn))};
        painter.Triangles(region.texture, corners, kOrder);
    }
}

void Brush::Sliced(const Sprite& sprite, Rect rect, Rect visible, Color color) const {
    const float scale = BorderScale(sprite, rect.size);
    const Region& region = atlas.Of(sprite, glm::round(sprite.size * scale * pixelsPerUnit));
    const Vec2 texels = region.pixels.size;
    // The cuts fall on whole texels, so that border texels match screen pixels if the atlas gives
    // the size asked for. A border of 5 on a sprite 32 wide, at 1.5 pixels per unit, covers 7.5 of
    // 48 texels and is cut at 7; its line then lies 7 pixels in.
    const Vec2 cuts[] = {Vec2(0), glm::floor(sprite.border.low / sprite.size * texels) / texels,
                         1.0f - glm::floor(sprite.border.high / sprite.size * texels) / texels, Vec2(1)};
    const Vec2 natural = glm::round(sprite.size * scale * pixelsPerUnit) / pixelsPerUnit;
    const Vec2 lines[] = {rect.min, rect.min + cuts[1] * natural, rect.Max() - (1.0f - cuts[2]) * natural, rect.Max()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2(&grid)[4]) {
                const Vec2 min(grid[column].x, grid[row].y);
                return Rect{min, Vec2(grid[column + 1].x, grid[row + 1].y) - min};
            };
            Cropped(region, cell(lines), visible, color, cell(cuts));
        }
    }
}

Vec2 Brush::Snapped(Vec2 point) const {
    // Rounding happens in screen pixels, so it only makes sense while the axes are upright and at
    // the canvas's own scale.
    if (Vec2(toScreen[0]) != Vec2(pixelsPerUnit, 0) || Vec2(toScreen[1]) != Vec2(0, pixelsPerUnit)) return point;
    const Vec2 origin(toScreen[2]);
    return (glm::round(origin + point * pixelsPerUnit) - origin) / pixelsPerUnit;
}

Rect Brush::Snapped(Rect rect) const {
    const Vec2 min = Snapped(rect.min);
    return {min, Snapped(rect.Max()) - min};
}

}
