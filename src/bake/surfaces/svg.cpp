/*
 * Parses an SVG with librsvg and lets cairo paint it straight into the bitmap's own pixels, which
 * must therefore stay put until the cairo surface is gone.
 */
#include <librsvg/rsvg.h>

#include <memory>

#include "bake/surfaces/patterns.h"

namespace bake::inline surfaces {

Bitmap DrawSvg(Sources& sources, const std::string& path, int width, int height) {
    const std::string text = sources.Bytes(path);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    if (!drawing) {
        const std::unique_ptr<GError, void (*)(GError*)> reason(error, g_error_free);
        throw ContentError(Location::InFile(path), reason->message);
    }
    gboolean hasBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(drawing.get(), nullptr, nullptr, nullptr, nullptr, &hasBox, &box);
    if (!hasBox) throw ContentError(Location::InFile(path), "the drawing needs a viewBox");

    Bitmap bitmap(width, height, Color{});
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(&bitmap.pixels[0].x, CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* pen = cairo_create(surface);
    // The two axes scale apart: a 100 by 50 box drawn at 512 by 480 grows 5.12 and 9.6 times.
    cairo_scale(pen, width / box.width, height / box.height);
    const RsvgRectangle viewport{0, 0, box.width, box.height};
    rsvg_handle_render_document(drawing.get(), pen, &viewport, nullptr);
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    // Cairo keeps each pixel as one native 32-bit word, which puts blue first in memory on
    // little-endian machines. The surface is destroyed before this, so no drawing is still
    // pending.
    for (Bitmap::Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
    return bitmap;
}

}
