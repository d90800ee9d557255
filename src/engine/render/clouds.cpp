/*
 * Paints a strip of clouds from overlapping round puffs. PaintClouds places each cloud by row and
 * step, and PaintCloud blends it into the shared bitmap, where the stronger cover wins at each
 * pixel.
 */
#include "engine/render/clouds.h"

#include "engine/core/random.h"

namespace engine::inline render {
namespace {

constexpr Int2 kSize{2048, 512};
constexpr int kClouds = 15;
constexpr int kPuffs = 5;
constexpr Color kUnderside = Color::Hex(0xDDE4F6);

/// A row of round puffs, tallest near the middle, on a flat base.
void PaintCloud(Bitmap& strip, Vec2 base, float width, Random& random) {
    Vec3 puffs[kPuffs];
    for (int i = 0; i < kPuffs; ++i) {
        const float along = static_cast<float>(i) / (kPuffs - 1) * 2 - 1;
        // Radius falls from 0.2 of the width in the middle to 0.09 at either end, before the
        // random factor.
        const float radius = width * (0.2f - 0.11f * std::abs(along)) * random.Float(0.8f, 1.15f);
        puffs[i] = {along * width * 0.36f, radius * random.Float(0.55f, 0.85f), radius};
    }
    for (float y = -4; y < width / 2; ++y) {
        for (float x = -width * 0.55f; x < width * 0.55f; ++x) {
            float depth = -kInfinity;
            for (const Vec3& puff : puffs) depth = std::max(depth, puff.z - glm::distance(Vec2(x, y), Vec2(puff)));
            const float cover = glm::smoothstep(-1.5f, 1.5f, depth) * glm::smoothstep(-3.0f, 3.0f, y);
            // Adding the strip's width first keeps the remainder from going negative, so a cloud
            // over the left end continues at the right. Heights count upwards but bitmap rows
            // downwards, hence the subtraction.
            const Int2 at(static_cast<int>(base.x + x + kSize.x) % kSize.x, kSize.y - static_cast<int>(base.y + y));
            if (cover <= strip.Get(at.x, at.y).a) continue;
            strip.Set(at.x, at.y, Lerp(kUnderside, Color{}, y / (width * 0.16f)).WithAlpha(cover));
        }
    }
}

}

Bitmap PaintClouds() {
    Bitmap strip(kSize.x, kSize.y);
    // The fixed seed gives the same sky at each call.
    Random random(7);
    for (int i = 0; i < kClouds; ++i) {
        // Three rows: small and far at the horizon, large overhead.
        const float height = (static_cast<float>(i % 3) + random.Float(0.15f, 0.85f)) / 3;
        const Vec2 base{(static_cast<float>(i) + random.Float(0, 0.7f)) / kClouds * kSize.x, 30 + height * 310};
        PaintCloud(strip, glm::floor(base), std::floor(random.Float(130, 190) + height * 130), random);
    }
    return strip;
}

}
