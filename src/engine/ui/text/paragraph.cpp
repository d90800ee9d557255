/*
 * Fills lines greedily with shaped glyphs. Break walks the glyphs, remembers the last place where
 * MayBreakBefore allows a break and returns to it when the width is exceeded; Trimmed then
 * measures the line. As lengths are in ems, a caller can try another font size by passing another
 * width, without shaping again.
 */
#include "engine/ui/text/paragraph.h"

namespace engine::inline ui {
namespace {

// The space at the front matters: it keeps spaces at the end of a line, where Trimmed drops them.
constexpr std::u32string_view kNeverFirst =
    U" !?,.:;)…、。，．！？：；）」』】ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"(（「『【";

/// Chinese and Japanese, with their punctuation. Korean is written with spaces.
bool IsWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

}

bool Paragraph::MayBreakBefore(size_t glyph) const {
    const char32_t before = CharacterOf(glyph - 1);
    const char32_t after = CharacterOf(glyph);
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || before == U'-' || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

Paragraph::Line Paragraph::Trimmed(size_t begin, size_t end) const {
    while (end > begin && CharacterOf(end - 1) == U' ') --end;
    Line line{begin, end};
    for (size_t glyph = begin; glyph < end; ++glyph) line.width += glyphs[glyph].advance;
    return line;
}

Paragraph::Lines Paragraph::Break(float width) const {
    Lines result;
    size_t begin = 0;
    size_t lastChance = 0;
    float used = 0;
    const auto finishLine = [&](size_t end, size_t next) {
        result.lines.push_back(Trimmed(begin, end));
        result.width = std::max(result.width, result.lines.back().width);
        begin = lastChance = next;
        used = 0;
    };

    for (size_t glyph = 0; glyph < glyphs.size();) {
        if (CharacterOf(glyph) == U'\n') {
            finishLine(glyph, glyph + 1);
            glyph = begin;
            continue;
        }
        if (glyph > begin && MayBreakBefore(glyph)) lastChance = glyph;
        used += glyphs[glyph].advance;
        // The first glyph of a line is taken however wide it is, or the loop would never advance.
        // Spaces may hang over the edge: with glyphs of 0.5 and a width of 1.2, "ab cd" becomes
        // "ab" and "cd".
        if (used <= width || glyph == begin || CharacterOf(glyph) == U' ') {
            ++glyph;
            continue;
        }
        if (lastChance == begin) {
            result.cutWord = true;
            lastChance = glyph;
        }
        finishLine(lastChance, lastChance);
        glyph = begin;
    }
    // After a line feed at the very end nothing is left, so no empty line is added.
    if (begin < glyphs.size()) finishLine(glyphs.size(), glyphs.size());
    return result;
}

std::u32string Paragraph::Missing() const {
    std::u32string missing;
    for (size_t glyph = 0; glyph < glyphs.size(); ++glyph) {
        if (glyphs[glyph].number == 0 && CharacterOf(glyph) != U'\n') missing += CharacterOf(glyph);
    }
    return missing;
}

// A ligature over characters 0 and 1 already counts in full for character 1.
float Paragraph::Advance(size_t character) const {
    float advance = 0;
    for (const Glyph& glyph : glyphs) advance += glyph.character < character ? glyph.advance : 0;
    return advance;
}

}
