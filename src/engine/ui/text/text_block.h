#pragma once

#include "engine/ui/paint/brush.h"
#include "engine/ui/text/paragraph.h"

namespace engine::inline ui {

/// A text fitted to a box. It is shaped again only when the text changes, and fitted again only when the box does.
class TextBlock {
public:
    struct Fitting {
        Vec2 box{0};
        /// The em that is wanted, and the smallest that it may shrink to.
        float size = 0;
        float minSize = 0;
        /// In ems.
        float lineHeight = 0;
        bool wrap = true;

        bool operator==(const Fitting&) const = default;
    };

    /// One pass over the glyphs: their faces, their outline or their shadow.
    struct Ink {
        Color color;
        /// Thickens the strokes on each side, in units.
        float grow = 0;
        bool takesMarkupColors = false;
    };

    void Shape(Fonts& fonts, const std::string& text, bool markup);
    void Fit(const Fitting& wanted);
    /// `align` runs from 0 for left and bottom to 1 for right and top.
    void Paint(const Brush& brush, Rect rect, Vec2 align, const Ink& ink) const;

    const Paragraph& Shaped() const { return paragraph; }
    /// The em after shrinking.
    float FontSize() const { return size; }
    Vec2 Extent() const { return ExtentOf(broken, size, fitting.lineHeight); }
    /// The extent that it would have at full size in a box as wide as `wanted` has.
    Vec2 NaturalExtent(const Fitting& wanted);
    /// Even at its smallest it leaves its box, or has a word cut in two.
    bool Overflows() const;

private:
    static Vec2 ExtentOf(const Paragraph::Lines& text, float em, float lineHeight);
    void PaintGlyph(const Brush& brush, const Glyph& glyph, Vec2 pen, const Ink& ink) const;

    std::tuple<std::string, std::string, bool> shapedFrom;
    Paragraph paragraph;
    Fitting fitting;
    Paragraph::Lines broken;
    float size = 0;
    Fitting naturalFitting;
    Vec2 naturalExtent{0};
};

/// How much bold letters are thickened on each side, in ems.
inline constexpr float kBoldness = 0.025f;

}
