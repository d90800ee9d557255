/*
 * Turns text into positioned glyphs with HarfBuzz and draws single glyphs with FreeType. Shape
 * cuts the text into runs that share a face, found by FaceFor, and ShapeRun appends the glyphs of
 * each run, measured in ems. Draw later finds the face by the number stored in the glyph. That
 * works because faces are only appended until the destructor runs, so a number stays good after a
 * change of language.
 */
#include "engine/ui/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/core/log.h"

namespace engine::inline ui {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Replaces the glyph with a band that reaches `pixels` to each side of its outline. A stem 10
// pixels wide, thickened by 2, keeps a hollow of 6 in its middle.
void Thicken(FT_Library library, FT_Glyph& outline, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&outline, stroker, true);
    FT_Stroker_Done(stroker);
}

/// Adds the coverage of `part` to `image`, which is at least as large.
void Cover(GlyphImage& image, const FT_BitmapGlyphRec& part) {
    // Bearings count up from the baseline, rows count down from the top. If the image's top is at
    // 10 and the part's at 8, the part starts at row 2.
    const int left = part.left - static_cast<int>(image.bearing.x);
    const int top = static_cast<int>(image.bearing.y) + image.bitmap.height - part.top;
    const int width = std::min<int>(part.bitmap.width, image.bitmap.width - left);
    const int height = std::min<int>(part.bitmap.rows, image.bitmap.height - top);
    for (int y = std::max(0, -top); y < height; ++y) {
        for (int x = std::max(0, -left); x < width; ++x) {
            uint8_t& alpha = image.bitmap.At(left + x, top + y).a;
            // Overlapping soft edges can add up to more than a byte holds: 200 + 100 stops at 255
            // and does not wrap to 44.
            alpha = std::min(255, alpha + part.bitmap.buffer[y * part.bitmap.pitch + x]);
        }
    }
}

}

/// One face, as FreeType draws it and as HarfBuzz shapes it. A face that did not open has no characters.
struct Fonts::Face {
    Face(FT_Library library, const Source& source, int index) : source(&source), index(index) {
        if (FT_New_Face(library, source.file.c_str(), index, &outlines) != 0) {
            LogError("{}: cannot be read as a font", source.file.string());
        }
        hb_blob_t* blob = hb_blob_create_from_file(source.file.c_str());
        hb_face_t* face = hb_face_create(blob, index);
        shaper = hb_font_create(face);
        unitsPerEm = static_cast<float>(hb_face_get_upem(face));
        // The font keeps its own reference to the face, and the face to the blob, so the local
        // ones can be released here.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }

    ~Face() {
        hb_font_destroy(shaper);
        FT_Done_Face(outlines);
    }

    const Source* source;
    int index;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1;
};

Fonts::Fonts(std::vector<Source> chain) : chain(std::move(chain)) {
    FT_Init_FreeType(&library);
}

Fonts::~Fonts() {
    // Faces must go first, because FT_Done_Face still needs the library that FT_Done_FreeType
    // frees.
    faces.clear();
    FT_Done_FreeType(library);
}

uint16_t Fonts::Open(const Source& source) {
    const auto regional = source.faces.find(language);
    const int index = regional == source.faces.end() ? 0 : regional->second;
    for (uint16_t open = 0; open < faces.size(); ++open) {
        // Comparing addresses works as long as `chain` is not altered after construction.
        if (faces[open]->source == &source && faces[open]->index == index) return open;
    }
    faces.push_back(std::make_unique<Face>(library, source, index));
    return static_cast<uint16_t>(faces.size() - 1);
}

// Control characters such as line feeds go to the first font without a lookup. A character that no
// font has falls back there too, and is shaped as glyph 0.
uint16_t Fonts::FaceFor(char32_t character) {
    for (const Source& source : chain) {
        const uint16_t face = Open(source);
        hb_codepoint_t number = 0;
        if (character < U' ' || hb_font_get_nominal_glyph(faces[face]->shaper, character, &number)) return face;
    }
    return Open(chain.front());
}

std::vector<Glyph> Fonts::Shape(std::u32string_view text) {
    std::vector<Glyph> glyphs;
    if (chain.empty()) return glyphs;
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        const uint16_t face = FaceFor(text[start]);
        while (end < text.size() && FaceFor(text[end]) == face) ++end;
        ShapeRun(text, start, end, face, glyphs);
    }
    return glyphs;
}

void Fonts::ShapeRun(std::u32string_view text, size_t start, size_t end, uint16_t face, std::vector<Glyph>& glyphs) {
    hb_buffer_t* buffer = hb_buffer_create();
    // HarfBuzz gets the whole text and a range within it, so clusters come out as indices into the
    // whole text, by which Paragraph finds the characters.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), start, end - start);
    hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(faces[face]->shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = faces[face]->unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        // The font's scale is left at its default, the units per em, so an advance of 500 in a
        // face of 1000 units becomes 0.5 em.
        glyphs.push_back({face, static_cast<uint16_t>(infos[i].codepoint), infos[i].cluster, places[i].x_advance / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    hb_buffer_destroy(buffer);
}

GlyphImage Fonts::Draw(const Glyph& glyph, float size, float grow, float shift) {
    const FT_Face face = faces[glyph.face]->outlines;
    FT_Glyph body = nullptr;
    if (!face || FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.number, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &body) != 0) {
        return {};
    }
    // A thickened glyph is a pen stroke along its outline, with the plain glyph over the hollow that this leaves.
    std::vector<FT_Glyph> parts{body};
    // The stroke goes in front as the larger part, because the first bitmap sets the size of the
    // image and Cover clips the other to it.
    if (grow > 0 && FT_Glyph_Copy(body, &*parts.insert(parts.begin(), nullptr)) == 0) Thicken(library, parts[0], grow);

    GlyphImage image;
    FT_Vector origin{ToFixed(shift), 0};
    for (FT_Glyph& part : parts) {
        if (FT_Glyph_To_Bitmap(&part, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
            const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(part);
            if (image.bitmap.pixels.empty()) {
                image.bitmap = Bitmap(drawn.bitmap.width, drawn.bitmap.rows, {1, 1, 1, 0});
                image.bearing = Vec2(drawn.left, drawn.top - image.bitmap.height);
            }
            Cover(image, drawn);
        }
        FT_Done_Glyph(part);
    }
    return image;
}

}
