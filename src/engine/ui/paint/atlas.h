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

/// Textures that hold every sprite and glyph at just the size at which it is shown, so that a screen takes a draw call
/// or two and is sharp in any window. Glyphs need only their coverage, and lie apart from the sprites' full colours on
/// pages a quarter the size.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// Call between frames. Pages that have run over into further ones start afresh, larger if need be.
    void Tidy();

    /// Lies with the glyphs, since plain panels are mostly drawn among text.
    const Region& White();
    const Region& Of(const Sprite& sprite, Int2 pixels);
    /// The arguments are those of `Fonts::Draw`.
    const Region& Of(Fonts& fonts, const Glyph& glyph, float size, float grow, float shift);

private:
    /// Pages of one kind of pixel, filled in rows of pictures of about the same height.
    class Pages {
    public:
        explicit Pages(bool coverageOnly);

        /// Whether the pages were dropped, with every region on them.
        bool Tidy();
        Region Add(const Bitmap& bitmap, bool clearRim);
        /// Makes room for a picture of this size that is still being drawn, with its rim.
        Region Add(Int2 size, std::future<Bitmap> rimmed, bool clearRim);

    private:
        struct Shelf {
            int top;
            int height;
            int used;
        };

        Int2 Reserve(Int2 size);

        bool coverageOnly;
        int side;
        /// How many pages one frame has been seen to need.
        size_t pagesNeeded = 1;
        bool fresh = true;
        /// What the pictures have taken since the pages started afresh, in pixels.
        int64_t area = 0;
        std::vector<std::unique_ptr<Texture>> pages;
        std::vector<Shelf> shelves;
    };

    Pages coverage{true};
    Pages colours{false};
    Region white;
    std::map<std::tuple<std::string, int, int>, Region, std::less<>> sprites;
    std::unordered_map<uint64_t, Region> glyphs;
};

}
