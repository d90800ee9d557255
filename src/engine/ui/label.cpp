#include "engine/ui/label.h"

#include "engine/scene/type.h"
#include "engine/ui/text/text_block.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace engine::inline ui {

void Label::Describe(Type<Label>& type) {
    type.Field("text", &Label::text)
        .Field("size", &Label::size)
        .Field("shrink", &Label::shrink)
        .Field("color", &Label::color)
        .Field("align", &Label::align)
        .Field("padding", &Label::padding)
        .Field("lineHeight", &Label::lineHeight)
        .Field("wrap", &Label::wrap)
        .Field("bold", &Label::bold)
        .Field("markup", &Label::markup)
        .Field("outline", &Label::outline)
        .Field("outlineColor", &Label::outlineColor)
        .Field("shadow", &Label::shadow)
        .Field("shadowColor", &Label::shadowColor);
}

Label::Label() : block(std::make_unique<TextBlock>()) {}

Label::~Label() = default;

TextBlock& Label::Shaped() {
    block->Shape(Use<Ui>().GetFonts(), text, markup);
    return *block;
}

TextBlock& Label::Fitted() {
    const Widget* widget = Get<Widget>();
    const Vec2 box = padding.Inside({Vec2(0), widget ? widget->Size() : Vec2(0)}).size;
    Shaped().Fit({box, size, size * shrink, lineHeight, wrap});
    return *block;
}

Vec2 Label::NaturalSize(Vec2 given) {
    const float width = given.x > 0 ? given.x - padding.Total().x : kInfinity;
    return Shaped().NaturalExtent({{width, 0}, size, size, lineHeight, wrap}) + padding.Total();
}

void Label::Paint(const Brush& brush, Vec2 widgetSize) {
    const TextBlock& fitted = Fitted();
    const Rect box = padding.Inside({Vec2(0), widgetSize});
    const float weight = bold ? kBoldness * fitted.FontSize() : 0;
    if (shadow > 0) {
        const Rect lowered{box.min - Vec2(0, shadow), box.size};
        fitted.Paint(brush, lowered, align.min, {shadowColor.WithAlpha(shadowColor.a * color.a), weight + outline});
    }
    if (outline > 0) {
        fitted.Paint(brush, box, align.min, {outlineColor.WithAlpha(outlineColor.a * color.a), weight + outline});
    }
    fitted.Paint(brush, box, align.min, {color, weight, true});
}

std::string Label::ShownText() const {
    return ToUtf8(ReadMarkup(text, markup).characters);
}

bool Label::Overflows() {
    return Fitted().Overflows();
}

float Label::FittedSize() {
    return Fitted().FontSize();
}

std::string Label::MissingGlyphs() {
    return ToUtf8(Shaped().Shaped().Missing());
}

float Label::DistanceTo(size_t character) {
    const TextBlock& fitted = Fitted();
    return fitted.Shaped().Advance(character) * fitted.FontSize();
}

}
