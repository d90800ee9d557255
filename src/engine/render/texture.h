#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <utility>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/render/identity.h"

namespace engine::inline render {

/// A picture to draw with. It reaches the graphics card when it is first drawn, so it needs no display until then.
class Texture {
public:
    struct Options {
        bool mipmaps = true;
        /// Pixels that are not kept are handed over to the graphics card, which is all the memory that they take
        /// then. Its copy goes with its display, and the texture is lost with it. Such a texture has no mipmaps.
        bool keepsPixels = true;
        /// Only how much of each pixel is covered, by white, as in a glyph: one byte a pixel on the graphics card
        /// rather than four. Only for a blank texture.
        bool coverageOnly = false;
    };

    /// Reads only the size of the PNG for now. Throws a `ContentError` if it is not a picture.
    explicit Texture(std::filesystem::path file);
    explicit Texture(Bitmap bitmap) : Texture(std::move(bitmap), Options{}) {}
    Texture(Bitmap bitmap, Options options);
    /// A blank one without mipmaps, to be filled by `Update`. Kept pixels are filled from the top down, and rows cost
    /// nothing until it reaches them.
    explicit Texture(Int2 size, bool keepsPixels = true, bool coverageOnly = false);

    Int2 Size() const { return size; }
    /// Replaces the pixels from a top left corner on, in a texture that was made from a bitmap. The patch must fit.
    void Update(int x, int y, Bitmap patch);
    /// The same with a patch that is still being made. Pixels that are not kept wait for it until they are handed
    /// over; those that are, at once.
    void Update(int x, int y, std::future<Bitmap> patch);

    /// Some whole rows of the picture, which must keep its pixels. A file that turns out to be damaged is logged,
    /// and reads as white.
    Bitmap Rows(int first, int count) const;
    /// The whole picture, which must keep its pixels; it may be read on any thread. Throws a `ContentError` if its
    /// file turns out to be damaged.
    Bitmap Read() const;
    /// The first row that `Update` has changed since the last call, and how many from there.
    std::pair<int, int> TakeChangedRows() const;
    /// Hands each part that has changed since the last call to `take`, with its top left corner; or, for a new copy
    /// on the graphics card, all that there is.
    void TakeChanges(bool all, const std::function<void(Int2 corner, const Bitmap& pixels)>& take) const;
    /// Whether its pixels were handed over, and then asked for again.
    bool IsLost() const { return lost; }
    bool HasMipmaps() const { return options.mipmaps; }
    bool KeepsPixels() const { return options.keepsPixels; }
    bool IsCoverageOnly() const { return options.coverageOnly; }
    const Identity& Id() const { return identity; }

private:
    struct Patch {
        Int2 corner;
        std::future<Bitmap> pixels;
    };

    /// How many rows there are to read, which in a blank texture is as far as `Update` has come.
    int FilledRows() const { return file.empty() ? bitmap.height : size.y; }

    std::filesystem::path file;
    Bitmap bitmap;
    Int2 size;
    Options options;
    Identity identity;
    mutable int changedFrom = 0;
    mutable int changedTo = 0;
    /// What has not been handed over yet, of pixels that are not kept.
    mutable std::vector<Patch> pending;
    mutable bool handedOver = false;
    mutable bool lost = false;
};

}
