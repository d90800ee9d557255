#include "engine/ui/paint/atlas.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace engine::inline ui {
namespace {

/// Pages start small and grow as they are seen to need, since each texel takes memory whether it is used or not.
constexpr int kFirstSide = 512;
/// A screen's sprites fill most of a page of this side, which keeps them from starting afresh in its first frame.
constexpr int kFirstColourSide = 1024;
constexpr int kLargestSide = 4096;
/// Sizes that differ by less than a pixel divided by this share a drawing.
constexpr float kSteps = 8;

/// A pixel more on every side, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap, bool clear) {
    Bitmap rimmed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        for (int x = 0; x < rimmed.width; ++x) {
            const Int2 from = glm::clamp(Int2(x - 1, y - 1), Int2(0), Int2(bitmap.width - 1, bitmap.height - 1));
            rimmed.At(x, y) = bitmap.At(from.x, from.y);
            if (clear && from != Int2(x - 1, y - 1)) rimmed.At(x, y).a = 0;
        }
    }
    return rimmed;
}

}

Atlas::Atlas() = default;

Atlas::~Atlas() = default;

void Atlas::Tidy() {
    if (coverage.Tidy()) {
        glyphs.clear();
        white = {};
    }
    if (colours.Tidy()) sprites.clear();
}

const Region& Atlas::White() {
    if (!white.texture) white = coverage.Add(Bitmap(1, 1, Color{}), false);
    return white;
}

const Region& Atlas::Of(const Sprite& sprite, Int2 pixels) {
    pixels = glm::clamp(pixels, Int2(1), glm::min(sprite.pixels, kLargestSide - 2));
    const auto key = std::tie(sprite.file.native(), pixels.x, pixels.y);
    if (const auto known = sprites.find(key); known != sprites.end()) return known->second;
    // Sprites are read and resampled side by side, and only the upload of the page waits for them.
    auto resampled =
        std::async(std::launch::async, [sprite, pixels] { return WithRim(sprite.Resampled(pixels), false); });
    return sprites[key] = colours.Add(pixels, std::move(resampled), false);
}

const Region& Atlas::Of(Fonts& fonts, const Glyph& glyph, float size, float grow, float shift) {
    const auto steps = [](float pixels) { return static_cast<uint64_t>(std::lround(pixels * kSteps)); };
    const uint64_t key =
        steps(size) << 40 | steps(grow) << 28 | steps(shift) << 24 | uint64_t{glyph.face} << 16 | glyph.number;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (!isNew) return entry->second;
    const GlyphImage image = fonts.Draw(glyph, size, grow, shift);
    if (image.bitmap.pixels.empty()) return entry->second;
    entry->second = coverage.Add(image.bitmap, true);
    entry->second.pixels.min += image.bearing;
    return entry->second;
}

Atlas::Pages::Pages(bool coverageOnly)
    : coverageOnly(coverageOnly), side(coverageOnly ? kFirstSide : kFirstColourSide) {}

bool Atlas::Pages::Tidy() {
    if (fresh && side == kLargestSide) pagesNeeded = std::max(pagesNeeded, pages.size());
    const bool overfull = pages.size() > pagesNeeded;
    // Grown at once to what the frame was seen to need, with room to spare, so that it starts afresh only once.
    if (overfull && fresh) {
        side = std::min(side * 2, kLargestSide);
        while (side < kLargestSide && int64_t{side} * side < area * 3 / 2) side *= 2;
    }
    // The pages keep no pixels of their own, so one that lost its display has to be drawn again.
    const bool lost = std::ranges::any_of(pages, [](const auto& page) { return page->IsLost(); });
    const bool dropped = overfull || lost;
    if (dropped) {
        pages.clear();
        area = 0;
    }
    fresh = pages.empty();
    return dropped;
}

Region Atlas::Pages::Add(const Bitmap& bitmap, bool clearRim) {
    std::promise<Bitmap> rimmed;
    rimmed.set_value(WithRim(bitmap, clearRim));
    return Add({bitmap.width, bitmap.height}, rimmed.get_future(), clearRim);
}

Region Atlas::Pages::Add(Int2 size, std::future<Bitmap> rimmed, bool clearRim) {
    const Int2 corner = Reserve(size + 2);
    Texture& page = *pages.back();
    page.Update(corner.x, corner.y, std::move(rimmed));
    // Half of a clear rim is drawn too, which keeps the edges soft when the picture is turned or scaled. Beyond that,
    // filtering would reach the neighbour.
    const Rect shown = clearRim ? Rect{Vec2(-0.5f), size + 1} : Rect{Vec2(0), size};
    return {&page, {(Vec2(corner + 1) + shown.min) / Vec2(page.Size()), shown.size / Vec2(page.Size())}, shown};
}

Int2 Atlas::Pages::Reserve(Int2 size) {
    area += int64_t{size.x} * size.y;
    const Int2 room = pages.empty() ? Int2(0) : pages.back()->Size();
    for (Shelf& shelf : shelves) {
        const bool suits = size.y <= shelf.height && size.y * 3 >= shelf.height * 2;
        if (suits && shelf.used + size.x <= room.x) return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};
    }
    int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (size.x > room.x || top + size.y > room.y) {
        pages.push_back(std::make_unique<Texture>(glm::max(size, side), false, coverageOnly));
        shelves.clear();
        top = 0;
    }
    shelves.push_back({top, size.y, size.x});
    return {0, top};
}

}
