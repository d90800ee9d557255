/*
 * Holds a picture as a file that is read again when rows are needed, as pixels in memory, or as
 * patches that are handed over once. `Update` records what changed, and `TakeChanges` passes it on
 * and forgets it.
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include "engine/core/content_error.h"
#include "engine/core/log.h"

namespace engine::inline render {
namespace {

/// Large pictures are handed on a band at a time, so that no second copy of the whole is made.
constexpr int kRowsInBand = 32;

// A future that is already set lets finished pixels share a queue with patches still being made.
std::future<Bitmap> Ready(Bitmap bitmap) {
    std::promise<Bitmap> made;
    made.set_value(std::move(bitmap));
    return made.get_future();
}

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

Texture::Texture(Bitmap pixels, Options options) : size(pixels.width, pixels.height), options(options) {
    if (options.keepsPixels) {
        bitmap = std::move(pixels);
    } else {
        // Plain `options` would be the parameter, which has already been copied.
        this->options.mipmaps = false;
        pending.push_back({Int2(0), Ready(std::move(pixels))});
    }
}

Texture::Texture(Int2 size, bool keepsPixels, bool coverageOnly)
    : bitmap(size.x, 0),
      size(size),
      options{.mipmaps = false, .keepsPixels = keepsPixels, .coverageOnly = coverageOnly} {}

void Texture::Update(int x, int y, Bitmap patch) {
    if (patch.pixels.empty()) return;
    if (!options.keepsPixels) {
        pending.push_back({{x, y}, Ready(std::move(patch))});
        return;
    }
    // The bitmap grows downwards as needed: 20 rows put at 30 make it at least 50 high. Its width
    // is fixed, so the rows already there stay in place.
    bitmap.height = std::max(bitmap.height, y + patch.height);
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height, Bitmap::Pixel(0));
    for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &bitmap.At(x, y + row));
    // Equal ends mean that no change is waiting. Otherwise the range stretches over both: rows 10
    // to 20 and 40 to 50 become 10 to 50.
    changedFrom = changedFrom == changedTo ? y : std::min(changedFrom, y);
    changedTo = std::max(changedTo, y + patch.height);
}

void Texture::Update(int x, int y, std::future<Bitmap> patch) {
    // Kept pixels must be in place at once, so this waits for the patch; otherwise `TakeChanges`
    // does the waiting.
    options.keepsPixels ? Update(x, y, patch.get()) : pending.push_back({{x, y}, std::move(patch)});
}

Bitmap Texture::Rows(int first, int count) const {
    if (file.empty()) return CopyRows(bitmap, first, count);
    try {
        Bitmap loaded = Read();
        return count == size.y ? std::move(loaded) : CopyRows(loaded, first, count);
    } catch (const ContentError& error) {
        LogError("{}", error.what());
    }
    // A failed read is logged and gives blank rows of the expected size, so the caller can carry
    // on.
    return Bitmap(size.x, count, Color{});
}

Bitmap Texture::Read() const {
    if (file.empty()) return bitmap;
    Bitmap loaded = Bitmap::Load(file);
    if (Int2(loaded.width, loaded.height) != size)
        throw ContentError(Location::InFile(file.string()), "this picture has changed its size");
    return loaded;
}

std::pair<int, int> Texture::TakeChangedRows() const {
    const int first = std::exchange(changedFrom, 0);
    return {first, std::exchange(changedTo, 0) - first};
}

void Texture::TakeChanges(bool all, const std::function<void(Int2 corner, const Bitmap& pixels)>& take) const {
    if (!options.keepsPixels) {
        // Patches are gone once handed over, so a later demand for everything cannot be met and is
        // noted instead.
        lost |= all && handedOver;
        handedOver = true;
        for (Patch& patch : std::exchange(pending, {})) take(patch.corner, patch.pixels.get());
        return;
    }
    auto [first, count] = TakeChangedRows();
    if (all) std::tie(first, count) = std::pair(0, FilledRows());
    // Each call of `Rows` reads the whole file again, so a file goes over in one piece, not in
    // bands.
    if (!file.empty() && count > 0) return take({0, first}, Rows(first, count));
    for (int top = first; top < first + count; top += kRowsInBand) {
        take({0, top}, Rows(top, std::min(kRowsInBand, first + count - top)));
    }
}

}
