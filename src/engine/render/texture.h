#pragma once

#include <filesystem>
#include <utility>

#include "engine/core/bitmap.h"
#include "engine/render/identity.h"

namespace engine::inline render {

/// A picture to draw with. It reaches the graphics card when it is first drawn, so it needs no display until then.
class Texture {
public:
    struct Options {
        bool mipmaps = true;
    };

    /// Reads only the size of the PNG for now. Throws a `ContentError` if it is not a picture.
    explicit Texture(std::filesystem::path file);
    explicit Texture(Bitmap bitmap) : Texture(std::move(bitmap), Options{}) {}
    Texture(Bitmap bitmap, Options options);
    /// A blank one without mipmaps, to be filled from the top down by `Update`. Rows cost nothing until it reaches
    /// them.
    explicit Texture(Int2 size);

    Int2 Size() const { return size; }
    /// Replaces the pixels from a top left corner on, in a texture that was made from a bitmap. The patch must fit.
    void Update(int x, int y, const Bitmap& patch);

    /// How many rows there are to read, which in a blank texture is as far as `Update` has come.
    int FilledRows() const { return file.empty() ? bitmap.height : size.y; }
    /// Some whole rows of the picture. A file that turns out to be damaged is logged, and reads as white.
    Bitmap Rows(int first, int count) const;
    /// The first row that `Update` has changed since the last call, and how many from there.
    std::pair<int, int> TakeChangedRows() const;
    bool HasMipmaps() const { return options.mipmaps; }
    const Identity& Id() const { return identity; }

private:
    std::filesystem::path file;
    Bitmap bitmap;
    Int2 size;
    Options options;
    Identity identity;
    mutable int changedFrom = 0;
    mutable int changedTo = 0;
};

}
