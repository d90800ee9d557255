/*
 * Finds the sprites of an SVG sheet and draws them one at a time with librsvg. The constructor
 * parses the sheet only to reject a malformed one, then searches its raw text for symbol tags and
 * their attributes. Draw adds a use of the wanted symbol to a copy of that text and renders the
 * copy, so each call parses the whole sheet again.
 */
#include "bake/interface/sprite_sheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <iterator>
#include <memory>
#include <sstream>

namespace bake::inline interface {
namespace {

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Document Parse(const std::string& svg, Location file) {
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                      g_object_unref);
    if (document) return document;
    const std::string message = error->message;
    g_error_free(error);
    if (const size_t at = message.find("line "); at != std::string::npos) file.line = std::atoi(&message[at + 5]);
    throw ContentError(file, message.substr(0, message.find('\n')));
}

std::string Attribute(std::string_view tag, std::string_view name) {
    // The leading space keeps 'id' from matching the end of 'data-id'. A missing attribute and an
    // empty one both come back as an empty string.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t at = tag.find(opening);
    if (at == std::string_view::npos) return {};
    tag.remove_prefix(at + opening.size());
    return std::string(tag.substr(0, tag.find('"')));
}

// Stops at the first word that is not a number, so '0 0 24 24' gives four numbers but '0,0,24,24'
// only one.
std::vector<float> Numbers(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<float>(words), {}};
}

/// Draws as cairo does: blue, green, red and alpha, with the colours multiplied by the alpha.
void Render(RsvgHandle* document, Bitmap& target) {
    // The surface draws straight into the bitmap's own pixels, so the bitmap has to outlive it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            target.width, target.height, target.width * sizeof(Bitmap::Pixel));
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    rsvg_handle_render_document(document, context, &viewport, nullptr);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}

}

SpriteSheet::SpriteSheet(std::string text, std::string_view name) : svg(std::move(text)), file(Location::InFile(name)) {
    Parse(svg, file);
    for (size_t at = svg.find("<symbol "); at != std::string::npos; at = svg.find("<symbol ", at + 1)) {
        symbols.push_back(ReadSymbol(at));
    }
}

SpriteSheet::Symbol SpriteSheet::ReadSymbol(size_t start) const {
    const std::string_view tag = std::string_view(svg).substr(start, svg.find('>', start) - start);
    const Location where{file.file, 1 + static_cast<int>(std::count(svg.begin(), svg.begin() + start, '\n'))};
    const std::string id = Attribute(tag, "id");
    const std::vector<float> box = Numbers(Attribute(tag, "viewBox"));
    if (id.empty() || box.size() != 4 || box[2] < 1 || box[3] < 1) {
        throw ContentError(where, "a symbol needs an id and a viewBox");
    }
    // Compares with the symbols read so far, which is why the constructor stores each before it
    // reads the next.
    if (std::ranges::count(symbols, id, &Symbol::id) > 0) throw ContentError(where, "a second symbol '" + id + "'");

    std::vector<float> border = Numbers(Attribute(tag, "data-border"));
    // No border becomes four zeros, and a single 8 becomes 8 on all four sides.
    if (border.size() <= 1) border = std::vector(4, border.empty() ? 0 : border[0]);
    if (border.size() != 4) throw ContentError(where, "data-border is one number or four");
    return {id, {box[2], box[3]}, {border[0], border[1], border[2], border[3]}};
}

Bitmap SpriteSheet::Draw(const Symbol& symbol, int pixelsPerUnit) const {
    const Int2 size(glm::round(symbol.size * static_cast<float>(pixelsPerUnit)));
    std::string showing = svg;
    // A symbol shows only where it is used, so this picks the one to draw. Going in before the
    // last closing tag, it lies on top of whatever else the sheet draws.
    showing.insert(showing.rfind("</svg>"),
                   fmt::format(R"(<use href="#{}" width="{}" height="{}"/>)", symbol.id, size.x, size.y));
    Bitmap bitmap(size.x, size.y);
    Render(Parse(showing, file).get(), bitmap);

    const bool stencil = !Attribute(svg, "data-stencil").empty();
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        // Swaps red and blue and divides the alpha back out: 64 at alpha 128 gives 127.5, and the
        // added half makes it 128. The `max` keeps a clear pixel from dividing by zero, and full
        // colour reaches 255.5, hence the `min` below.
        const Vec3 color = Vec3(pixel.b, pixel.g, pixel.r) * 255.0f / std::max<float>(pixel.a, 1) + 0.5f;
        // In a stencil the green, already multiplied by alpha, becomes the alpha: opaque white
        // gives 255, while black and empty spots give 0.
        pixel = stencil ? Bitmap::Pixel(255, 255, 255, pixel.g) : Bitmap::Pixel(glm::min(color, 255.0f), pixel.a);
    }
    return bitmap;
}

}
