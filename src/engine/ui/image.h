#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/asset.h"
#include "engine/ui/graphic.h"

namespace engine::inline ui {

struct Region;
struct Sprite;

/// How an image shows only a part of itself: from the left, from the bottom, or clockwise from the top.
enum class Fill { None, Horizontal, Vertical, Radial };
constexpr auto EnumNames(Fill) {
    return std::array{"none", "horizontal", "vertical", "radial"};
}

/// A sprite, or with none a plain rectangle. A sprite that has a border keeps its corners however it is stretched.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    void Paint(const Brush& brush, Vec2 size) override;
    Vec2 NaturalSize(Vec2 given) override;

    Asset<Sprite> sprite;
    /// Multiplies the sprite's colours.
    Color color;
    Fill fill = Fill::None;
    /// From 0 to 1.
    float fillAmount = 1;
    /// A sprite without a border keeps its proportions and is centred, unless this is set.
    bool stretch = false;

private:
    const Region& Picture(const Brush& brush, Vec2 size);

    Int2 lastPixels{0};
};

}
