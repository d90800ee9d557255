/*
 * Converts between picture files and four-channel pixels in memory, using stb for decoding and PNG
 * encoding.
 */
#include "engine/core/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/content_error.h"
#include "engine/core/files.h"

namespace engine::inline core {
namespace {

constexpr int kChannels = 4;

}

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, ToPixel(fill)) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    Bitmap bitmap;
    // The decoder is asked for four channels whatever the file holds, so its bytes can be copied
    // as pixels. The pointer frees stb's buffer on each way out, including the throw.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &bitmap.width, &bitmap.height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) throw ContentError(Location::InFile(file.string()), "this is not a picture that can be read");
    const auto* first = reinterpret_cast<const Pixel*>(decoded.get());
    bitmap.pixels.assign(first, first + static_cast<size_t>(bitmap.width) * bitmap.height);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string png;
    // stb may deliver the PNG in several pieces, hence the appending.
    const auto append = [](void* out, void* bytes, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), width * kChannels);
    return png;
}

}
