/*
 * Lays out one text and paints it. Shape comes first, then Fit, which picks the size and the line
 * breaks, then Paint, which reads both. Shape and Fit return early when their input is unchanged;
 * Shape also clears the stored fittings, so that the next Fit breaks the new text even for the
 * same box.
 */
#include "engine/ui/text/text_block.h"

#include <utility>

namespace engine::inline ui {
namespace {

constexpr float kShrinkStep = 0.95f;
/// Rounding must not push a word off a line that was measured to hold it.
constexpr float kSlack = 0.01f;
/// From the top of the first line's em to its baseline: this puts capitals in the middle.
constexpr float kAscent = 0.86f;
constexpr float kItalicSlant = 0.2f;
/// Glyphs smaller than this many pixels are also drawn between pixels, or their spacing would limp.
constexpr float kSmallText = 40;
constexpr float kShiftsPerPixel = 3;

}

void TextBlock::Shape(Fonts& fonts, const std::string& text, bool markup) {
    const auto source = std::tie(text, fonts.Language(), markup);
    if (source == shapedFrom) return;
    shapedFrom = source;
    paragraph = Paragraph(fonts, ReadMarkup(text, markup));
    fitting = naturalFitting = {};
    broken = {};
}

void TextBlock::Fit(const Fitting& wanted) {
    if (wanted == fitting) return;
    fitting = wanted;
    const float smallest = std::max(fitting.minSize, 1.0f);
    // A size of 20 with a minimum of 18 tries 20, 19, 18.05 and then 18, and stops there even if
    // the text still overflows.
    for (size = std::max(fitting.size, 1.0f);; size = std::max(size * kShrinkStep, smallest)) {
        broken = paragraph.Break(fitting.wrap ? (fitting.box.x + kSlack) / size : kInfinity);
        if (!Overflows() || size <= smallest) return;
    }
}

// The first line is one em high and later ones add the line height: three lines at an em of 20 and
// a line height of 1.2 take (1 + 2.4) * 20 = 68. Without lines the unsigned count minus one would
// wrap, hence the early return.
Vec2 TextBlock::ExtentOf(const Paragraph::Lines& text, float em, float lineHeight) {
    if (text.lines.empty()) return Vec2(0);
    return Vec2(text.width, 1 + (text.lines.size() - 1) * lineHeight) * em;
}

Vec2 TextBlock::NaturalExtent(const Fitting& wanted) {
    if (std::exchange(naturalFitting, wanted) != wanted) {
        const float width = wanted.wrap ? (wanted.box.x + kSlack) / wanted.size : kInfinity;
        naturalExtent = ExtentOf(paragraph.Break(width), wanted.size, wanted.lineHeight);
    }
    return naturalExtent;
}

bool TextBlock::Overflows() const {
    // Fit lets a line reach one slack beyond the box, so this test allows two.
    return broken.cutWord || glm::any(glm::greaterThan(Extent(), fitting.box + 2 * kSlack));
}

void TextBlock::Paint(const Brush& brush, Rect rect, Vec2 align, const Ink& ink) const {
    float baseline = rect.Max().y - (rect.size.y - Extent().y) * (1 - align.y) - kAscent * size;
    for (const Paragraph::Line& line : broken.lines) {
        // Only the start of the line is snapped. Advances add up unrounded and PaintGlyph rounds
        // each glyph by itself, so errors do not pile up along the line.
        Vec2 pen = brush.Snapped(Vec2(rect.min.x + (rect.size.x - line.width * size) * align.x, baseline));
        for (size_t index = line.begin; index < line.end; ++index) {
            const Glyph& glyph = paragraph.Glyphs()[index];
            PaintGlyph(brush, glyph, pen + glyph.offset * size, ink);
            pen.x += glyph.advance * size;
        }
        baseline -= fitting.lineHeight * size;
    }
}

void TextBlock::PaintGlyph(const Brush& brush, const Glyph& glyph, Vec2 pen, const Ink& ink) const {
    const Emphasis& emphasis = paragraph.EmphasisOf(glyph);
    const float scale = brush.pixelsPerUnit;
    const float shifts = size * scale < kSmallText ? kShiftsPerPixel : 1;
    const float offPixel = (pen.x - brush.Snapped(pen).x) * scale;
    // At three shifts per pixel, 0.4 becomes 0 whole pixels and a shift of 1/3, and 0.9 becomes 1
    // and 0. Flooring keeps the shift from going negative: -0.4 becomes -1 and 2/3.
    const float wholePixels = std::floor(std::round(offPixel * shifts) / shifts);
    const float shift = std::round(offPixel * shifts) / shifts - wholePixels;
    const float grow = ink.grow + (emphasis.bold ? kBoldness * size : 0);
    const Region& region = brush.atlas.Of(brush.fonts, glyph, size * scale, grow * scale, shift);

    const float slant = emphasis.italic ? kItalicSlant : 0;
    // The slant turns on the baseline: a glyph that reaches 5 pixels below it has its lower edge
    // moved left by 1.
    const Vec2 corner = region.pixels.min + Vec2(wholePixels + slant * region.pixels.min.y, 0);
    Color color = ink.color;
    if (ink.takesMarkupColors && emphasis.color) color = emphasis.color->WithAlpha(emphasis.color->a * color.a);
    brush.Quad(region, {brush.Snapped(pen) + corner / scale, region.pixels.size / scale}, color, {{0, 0}, {1, 1}},
               slant);
}

}
