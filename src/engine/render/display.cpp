/*
 * Copies what has been drawn into an opaque bitmap with its top row first.
 */
#include "engine/render/display.h"

#include <GLES3/gl3.h>

namespace engine::inline render {

Bitmap Display::Read() {
    glBindFramebuffer(GL_FRAMEBUFFER, Activate());
    Bitmap picture(Size().x, Size().y);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // glReadPixels delivers the bottom row first, so rows swap in pairs; an odd middle row stays
    // put.
    for (int y = 0; y < picture.height / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.width, &picture.At(0, picture.height - 1 - y));
    }
    for (Bitmap::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}
