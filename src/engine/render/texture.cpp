#include "engine/render/texture.h"

#include <stb_image.h>

#include "engine/core/content_error.h"
#include "engine/core/log.h"

namespace engine::inline render {
namespace {

Bitmap CopyRows(const Bitmap& from, int first, int count) {
    Bitmap rows(from.width, count);
    std::copy_n(&from.At(0, first), rows.pixels.size(), rows.pixels.begin());
    return rows;
}

}

Texture::Texture(std::filesystem::path path) : file(std::move(path)) {
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) {
        throw ContentError(Location::InFile(file.string()), "this is not a picture");
    }
}

Texture::Texture(Bitmap pixels, Options options)
    : bitmap(std::move(pixels)), size(bitmap.width, bitmap.height), options(options) {}

Texture::Texture(Int2 size) : bitmap(size.x, 0), size(size), options{.mipmaps = false} {}

void Texture::Update(int x, int y, const Bitmap& patch) {
    if (patch.pixels.empty()) return;
    bitmap.height = std::max(bitmap.height, y + patch.height);
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height, Bitmap::Pixel(0));
    for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &bitmap.At(x, y + row));
    changedFrom = changedFrom == changedTo ? y : std::min(changedFrom, y);
    changedTo = std::max(changedTo, y + patch.height);
}

Bitmap Texture::Rows(int first, int count) const {
    if (file.empty()) return CopyRows(bitmap, first, count);
    try {
        Bitmap loaded = Bitmap::Load(file);
        if (Int2(loaded.width, loaded.height) == size) {
            return count == size.y ? std::move(loaded) : CopyRows(loaded, first, count);
        }
    } catch (const ContentError& error) {
        LogError("{}", error.what());
    }
    return Bitmap(size.x, count, Color{});
}

std::pair<int, int> Texture::TakeChangedRows() const {
    const int first = std::exchange(changedFrom, 0);
    return {first, std::exchange(changedTo, 0) - first};
}

}
