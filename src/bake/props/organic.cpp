/*
 * Builds leaves, foliage and cloth from formulas instead of profiles. Leaf and Drape lay out a
 * grid row by row and stitch it as an open sheet with a back, while Foliage pushes the corners of
 * a ball in and out. Each one recomputes its normals at the end, once the corners are in place.
 */
#include <algorithm>
#include <cmath>

#include "bake/props/builders.h"
#include "bake/surfaces/noise.h"

namespace bake::inline props {

// Needs at least one step. The rib starts out along +Y and leans towards +Z until it has turned by
// `curl` degrees at the tip.
Shape Leaf(float length, float width, float curl, int steps) {
    constexpr float kFold = 0.28f; // How far the edges rise above the midrib.
    constexpr float kEdgeShade = 0.75f;
    Shape leaf;
    Vec3 rib(0);
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps, angle = glm::radians(curl * t);
        const Vec3 along(0, std::cos(angle), std::sin(angle)), upper(0, along.z, -along.y);
        // The tip is set to 0 by hand: as a float the sine of 180 degrees comes out slightly below
        // 0, and raising that to 0.75 gives no number. The power of 0.8 puts the widest place
        // about 42% of the way along.
        const float swell = step == steps ? 0 : std::sin(glm::radians(180 * std::pow(t, 0.8f)));
        const float half = width / 2 * std::pow(swell, 0.75f);
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            leaf.AddCorner({rib + Vec3(side * half, 0, 0) + upper * std::abs(side) * half * kFold});
            leaf.corners.back().color = Vec3(side == 0 ? 1 : kEdgeShade);
        }
        // Moves on after the row is placed, so the rib measures `length` in total however much it
        // curls.
        rib += along * (length / steps);
    }
    leaf.Stitch(steps + 1, 3, false);
    return leaf.SmoothNormals().AddBack();
}

Shape Foliage(Vec3 radii, int sides, uint32_t seed) {
    constexpr int kLobes = 14;
    constexpr float kGoldenAngle = 2.39996f, kValley = 0.8f, kValleyShade = 0.7f, kLobeReach = 0.8f;
    Shape ball = Ellipsoid(Vec3(1), sides);
    for (Corner& corner : ball.corners) {
        float radius = kValley;
        for (int lobe = 0; lobe < kLobes; ++lobe) {
            const float y = 1 - (2.0f * lobe + 1) / kLobes, angle = lobe * kGoldenAngle + Chance(seed, lobe);
            const Vec3 toward(std::sqrt(1 - y * y) * std::cos(angle), y, std::sqrt(1 - y * y) * std::sin(angle));
            // Is 1 at the middle of a lobe, 0 about 37 degrees away and negative beyond that,
            // where the max below keeps the valley.
            const float nearness = (glm::dot(toward, corner.normal) - kLobeReach) / (1 - kLobeReach);
            const float rise = (1 - kValley) * (0.7f + 0.6f * Chance(seed, lobe + kLobes));
            radius = std::max(radius, kValley + rise * nearness);
        }
        // The normal above still belongs to the unit ball and serves as the corner's direction.
        // Corners that meet at a pole share it, so they get the same radius and stay together.
        corner.position *= radii * radius;
        corner.color = Vec3(Lerp(kValleyShade, 1.0f, InverseLerp(kValley, 1, radius)));
    }
    return ball.SmoothNormals();
}

Shape Drape(Vec2 size, int folds, float depth, float gather) {
    constexpr int kColumnsToAFold = 4;
    constexpr float kTieHeight = 0.4f;
    // Four columns to a fold catch the sine at 0, 1, 0 and -1. At least one fold is needed, or the
    // width would be divided by zero columns.
    const int rows = gather == 0 ? 3 : 8, columns = folds * kColumnsToAFold + 1;
    Shape cloth;
    for (int row = 0; row < rows; ++row) {
        const float v = static_cast<float>(row) / (rows - 1);
        // How far the cloth is drawn aside: 0.7 at the bottom, 1 at the tie 40% of the way up, and
        // 0 at the top.
        const float tied =
            v < kTieHeight ? 0.7f + 0.3f * v / kTieHeight : 1 - std::pow((v - kTieHeight) / (1 - kTieHeight), 0.8f);
        for (int column = 0; column < columns; ++column) {
            const float u = static_cast<float>(column) / (columns - 1);
            // The sign of `gather` picks the side and its size the amount; at 0 the columns hang
            // straight.
            const float x = glm::mix(u - 0.5f, std::copysign(0.5f, gather), std::abs(gather) * tied);
            const float wave = std::sin(glm::radians(360.0f * folds * u)) * (0.8f + 0.2f * std::sin(9 * u + 2 * v));
            cloth.AddCorner({{x * size.x, v * size.y, wave * depth / 2 * (1 - 0.35f * v)}});
        }
    }
    cloth.Stitch(rows, columns, false);
    return cloth.SmoothNormals().AddBack();
}

}
