#include "engine/ui/image.h"

#include "engine/scene/type.h"
#include "engine/ui/paint/brush.h"

namespace engine::inline ui {

void Image::Describe(Type<Image>& type) {
    type.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("stretch", &Image::stretch);
}

Vec2 Image::NaturalSize(Vec2 given) {
    if (!sprite) return Vec2(0);
    const Vec2 scales = given / sprite->size;
    const float scale = std::max(scales.x, scales.y);
    return sprite->size * (scale > 0 && !sprite->IsSliced() ? scale : 1);
}

void Image::Paint(const Brush& brush, Vec2 size) {
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if (color.a <= 0 || !(amount > 0) || size.x <= 0 || size.y <= 0) return;
    const bool sliced = sprite && sprite->IsSliced() && fill != Fill::Radial;
    Vec2 shown = size;
    if (sprite && !sliced && !stretch) {
        shown = sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y);
    }
    Rect rect = brush.Snapped(Rect{(size - shown) * 0.5f, shown});
    const Vec2 part(fill == Fill::Horizontal ? amount : 1, fill == Fill::Vertical ? amount : 1);
    const Rect visible{rect.min, rect.size * part};

    if (sliced) {
        // A bar keeps its rounded end as it shortens, until only its other end is left to cut.
        rect.size = glm::max(visible.size, std::min(rect.size.x, rect.size.y));
        brush.Sliced(*sprite, rect, visible, color);
    } else if (fill == Fill::Radial) {
        brush.Sector(Picture(brush, shown), rect, amount, color);
    } else {
        brush.Cropped(Picture(brush, shown), rect, visible, color);
    }
}

const Region& Image::Picture(const Brush& brush, Vec2 size) {
    if (!sprite) return brush.atlas.White();
    const Int2 pixels(glm::round(size * brush.pixelsPerUnit));
    const Int2 before = std::exchange(lastPixels, pixels);
    if (before == pixels || before == Int2(0)) return brush.atlas.Of(*sprite, pixels);
    // While its size is changing, a few sizes serve for all.
    return brush.atlas.Of(*sprite, glm::exp2(glm::ceil(glm::log2(Vec2(pixels) + 1.0f))));
}

}
