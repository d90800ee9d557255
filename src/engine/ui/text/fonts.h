#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bitmap.h"

struct FT_LibraryRec_;

namespace engine::inline ui {

/// A glyph in a shaped text. Lengths are in ems, so one shaping serves every size.
struct Glyph {
    /// Which of the open faces it is from, and its number there; number 0 is the sign for a missing glyph.
    uint16_t face = 0;
    uint16_t number = 0;
    /// The first of the characters that it stands for.
    uint32_t character = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// A drawn glyph, white with its coverage as alpha.
struct GlyphImage {
    Bitmap bitmap;
    /// From the pen to the bitmap's bottom left corner.
    Vec2 bearing{0};
};

/// A chain of fonts: each character is taken from the first that has it. A file is opened when it is first needed.
class Fonts {
public:
    struct Source {
        std::filesystem::path file;
        /// For a collection of regional faces, the face of each language. Other languages get the first.
        std::map<std::string, int, std::less<>> faces = {};
    };

    explicit Fonts(std::vector<Source> chain);
    ~Fonts();

    /// A language tag such as "ja", which chooses among regional forms of the same character.
    void SetLanguage(std::string_view tag) { language = tag; }
    const std::string& Language() const { return language; }

    std::vector<Glyph> Shape(std::u32string_view text);
    /// `size` is the em, `grow` thickens every stroke on each side and `shift` moves it right, all in pixels.
    GlyphImage Draw(const Glyph& glyph, float size, float grow, float shift);

private:
    struct Face;

    uint16_t Open(const Source& source);
    uint16_t FaceFor(char32_t character);
    void ShapeRun(std::u32string_view text, size_t start, size_t end, uint16_t face, std::vector<Glyph>& glyphs);

    std::vector<Source> chain;
    std::string language = "en";
    FT_LibraryRec_* library = nullptr;
    std::vector<std::unique_ptr<Face>> faces;
};

}
