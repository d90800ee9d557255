#pragma once

#include "engine/ui/text/fonts.h"
#include "engine/ui/text/markup.h"

namespace engine::inline ui {

/// A shaped text that can be broken into lines of any width. Lengths are in ems.
class Paragraph {
public:
    /// A run of glyphs, without the spaces at which it was broken.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };

    struct Lines {
        std::vector<Line> lines;
        float width = 0;
        /// A word had to be cut in two.
        bool cutWord = false;
    };

    Paragraph() = default;
    Paragraph(Fonts& fonts, StyledText styled) : text(std::move(styled)), glyphs(fonts.Shape(text.characters)) {}

    /// Breaks at line feeds, and where a line would be wider than `width`: between words, or between the characters of
    /// scripts that have no spaces.
    Lines Break(float width) const;
    /// The characters that no font has.
    std::u32string Missing() const;
    /// How far along an unbroken line a character starts.
    float Advance(size_t character) const;

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    const Emphasis& EmphasisOf(const Glyph& glyph) const { return text.emphases[glyph.character]; }

private:
    char32_t CharacterOf(size_t glyph) const { return text.characters[glyphs[glyph].character]; }
    bool MayBreakBefore(size_t glyph) const;
    Line Trimmed(size_t begin, size_t end) const;

    StyledText text;
    std::vector<Glyph> glyphs;
};

}
