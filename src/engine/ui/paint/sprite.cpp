/*
 * Finds a picture's size and border when a sprite is made, and reads its pixels afresh for each
 * resampling. The atlas calls Resampled on another thread with a copy of the sprite, so it works
 * on local data.
 */
#include "engine/ui/paint/sprite.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine::inline ui {
namespace {

/// The mean of `sample` over the span of `from` items that item `index` of `to` items covers.
template <class Sample>
Vec4 Mean(int index, int to, int from, const Sample& sample) {
    const float step = static_cast<float>(from) / to;
    const float start = index * step;
    const float end = start + step;
    Vec4 sum(0);
    // Items at the ends count by the part covered. For 5 items onto 2, index 1 spans 2.5 to 5:
    // item 2 weighs 0.5, items 3 and 4 weigh 1, and the sum is divided by 2.5.
    for (int item = static_cast<int>(start); item < end && item < from; ++item) {
        sum += sample(item) * (std::min<float>(item + 1, end) - std::max<float>(item, start));
    }
    return sum / step;
}

}

// The members are initialised in the order of their declaration, so `file` must stay ahead of
// `pixels`, and `pixels` ahead of `size`.
Sprite::Sprite(std::filesystem::path path) : file(std::move(path)), pixels(Texture(file).Size()), size(pixels) {
    const auto measuresFile = std::filesystem::path(file).replace_extension(".sprite");
    if (!std::filesystem::exists(measuresFile)) return;
    const Node measures = Node::Load(measuresFile);
    size = measures.Get("size", size);
    border = measures.Get("border", border);
}

Bitmap Sprite::Resampled(Int2 target) const {
    Bitmap source(1, 1);
    try {
        source = Bitmap::Load(file);
    } catch (const ContentError& error) {
        // The single pixel of `source` is then stretched over the target, so the caller still gets
        // a bitmap of the size it reserved.
        LogError("{}", error.what());
    }
    // Colours are weighed by their alpha, or the unseen colour of clear pixels would fringe every edge.
    const auto weighed = [&](int x, int y) {
        const Vec4 pixel(source.At(x, y));
        return Vec4(Vec3(pixel) * pixel.a, pixel.a);
    };
    Bitmap result(target.x, target.y);
    std::vector<Vec4> row(source.width);
    for (int y = 0; y < target.y; ++y) {
        for (int x = 0; x < source.width; ++x) {
            row[x] = Mean(y, target.y, source.height, [&](int line) { return weighed(x, line); });
        }
        for (int x = 0; x < target.x; ++x) {
            const Vec4 mean = Mean(x, target.x, source.width, [&](int column) { return row[column]; });
            // Dividing by the mean alpha undoes the weighing; the floor of 0.001 avoids dividing
            // by zero where all is clear. Opaque red averaged with clear white stays pure red at
            // alpha 128.
            result.At(x, y) = glm::min(Vec4(Vec3(mean) / std::max(mean.a, 0.001f), mean.a) + 0.5f, 255.0f);
        }
    }
    return result;
}

}
