#pragma once

#include <future>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/ui/paint/sprite.h"
#include "engine/ui/text/fonts.h"

namespace engine::inline render {
class Texture;
}

namespace engine::inline ui {

/// A part of a texture. With no texture there is nothing to draw.
struct Region {
    const Texture* texture = nullptr;
    /// From the texture's top left.
    Rect uv;
    /// For a glyph: where it lies from the pen, in pixels.
    Rect pixels;
};

/// One texture that holds every sprite and glyph at just the size at which it is shown, so that a whole screen is one
/// draw call and is sharp in any window.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// Call between frames. An atlas that has run over into further pages starts afresh, larger if need be.
    void Tidy();

    const Region& White();
    const Region& Of(const Sprite& sprite, Int2 pixels);
    /// The arguments are those of `Fonts::Draw`.
    const Region& Of(Fonts& fonts, const Glyph& glyph, float size, float grow, float shift);

private:
    /// A row of pictures of about the same height.
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Region Add(const Bitmap& bitmap, bool clearRim);
    /// Makes room for a picture of this size that is still being drawn, with its rim.
    Region Add(Int2 size, std::future<Bitmap> rimmed, bool clearRim);
    Int2 Reserve(Int2 size);

    int side;
    /// How many pages one frame has been seen to need.
    size_t pagesNeeded = 1;
    bool fresh = true;
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    Region white;
    std::map<std::tuple<std::string, int, int>, Region, std::less<>> sprites;
    std::unordered_map<uint64_t, Region> glyphs;
};

}
