/*
 * Does the sums on rectangles in a plane, and builds flat sheets with holes and swept mouldings
 * from them. A sheet is a grid with lines on the edges of its holes, so a cell lies either in a
 * hole or out of it, and a test of its middle settles which. Slivers thinner than `kHair` are
 * passed over, both as areas and as gaps between grid lines.
 */
#include "bake/places/sheet.h"

namespace bake::inline places {
namespace {

constexpr float kHair = 0.001f;
constexpr float kMouldingStep = 0.6f;

/// Where to cut along one axis: at every hole's edges, and evenly between them.
std::vector<float> GridLines(const Rect& whole, std::span<const Rect> holes, int axis, float cell) {
    // The far end counts as an edge, so that the stretch after the last hole is cut too.
    std::vector<float> edges{whole.Max()[axis]};
    for (const Rect& hole : holes) {
        const Rect part = Intersection(whole, hole);
        if (HasArea(part)) edges.insert(edges.end(), {part.min[axis], part.Max()[axis]});
    }
    std::ranges::sort(edges);
    std::vector<float> lines{whole.min[axis]};
    for (const float edge : edges) {
        const float start = lines.back();
        // Edges that holes share, or nearly share, would otherwise give cells without width.
        if (edge - start < kHair) continue;
        // With a cell of 0.7, a whole from 0 to 3 and a hole from 1 to 1.8 give lines at 0, 0.5,
        // 1, 1.4, 1.8, 2.4 and 3.
        const int cells = static_cast<int>(std::ceil((edge - start) / cell));
        for (int i = 1; i <= cells; ++i) lines.push_back(Lerp(start, edge, static_cast<float>(i) / cells));
    }
    return lines;
}

}

Rect Between(Vec2 min, Vec2 max) {
    return {min, max - min};
}

// Rectangles that lie apart give a negative size, so test the result with `HasArea` before using
// it.
Rect Intersection(const Rect& a, const Rect& b) {
    return Between(glm::max(a.min, b.min), glm::min(a.Max(), b.Max()));
}

bool HasArea(const Rect& rect) {
    return rect.size.x > kHair && rect.size.y > kHair;
}

// Cuts the whole round the first hole, then each piece round the remaining ones. The left and
// right pieces take the full height and the other two only the hole's width, so none overlap: a
// hole of 1 by 1 in the middle of 3 by 2 leaves 2 + 2 + 0.5 + 0.5 = 5. Pieces without area vanish
// in the next call.
std::vector<Rect> Subtract(const Rect& whole, std::span<const Rect> holes) {
    if (!HasArea(whole)) return {};
    if (holes.empty()) return {whole};
    const Rect hole = Intersection(whole, holes.front());
    if (!HasArea(hole)) return Subtract(whole, holes.subspan(1));
    std::vector<Rect> left;
    for (const Rect& side :
         {Between(whole.min, {hole.min.x, whole.Max().y}), Between({hole.Max().x, whole.min.y}, whole.Max()),
          Between({hole.min.x, whole.min.y}, {hole.Max().x, hole.min.y}),
          Between({hole.min.x, hole.Max().y}, {hole.Max().x, whole.Max().y})}) {
        std::ranges::copy(Subtract(side, holes.subspan(1)), std::back_inserter(left));
    }
    return left;
}

Bounds Plane::Slab(const Rect& rect, float from, float to) const {
    // Two opposite corners are enough only while the plane's axes run along the world's.
    Bounds box;
    box.Add(At(rect.min, from));
    box.Add(At(rect.Max(), to));
    return box;
}

Shape Sheet(const Plane& plane, const Rect& whole, std::span<const Rect> holes, float cell) {
    const std::vector<float> columns = GridLines(whole, holes, 0, cell), rows = GridLines(whole, holes, 1, cell);
    Shape sheet;
    // Corners are laid inside holes as well, so that a corner's index stays `row * width +
    // column`.
    for (const float y : rows) {
        for (const float x : columns) sheet.AddCorner({plane.At({x, y}), plane.normal, {x, -y}});
    }
    const auto width = static_cast<uint32_t>(columns.size());
    for (uint32_t row = 0; row + 1 < rows.size(); ++row) {
        for (uint32_t column = 0; column + 1 < width; ++column) {
            const Vec2 middle = Vec2(columns[column] + columns[column + 1], rows[row] + rows[row + 1]) / 2.0f;
            if (std::ranges::any_of(holes, [&](const Rect& hole) { return hole.Contains(middle); })) continue;
            const uint32_t first = row * width + column;
            std::array ring{first, first + 1, first + width + 1, first + width};
            // Diagonals alternate, or all the shadows would lean one way.
            std::ranges::rotate(ring, ring.begin() + (row + column) % 2);
            sheet.AddFacing(ring[0], ring[1], ring[2]);
            sheet.AddFacing(ring[0], ring[2], ring[3]);
        }
    }
    return sheet;
}

// Sweeps a profile along the plane. In a profile, x is the distance out from the plane and y the
// height, and its points run upwards if the moulding is to face outwards. It needs two points or
// more, with no neighbours alike, and `to` beyond `from`, or a direction or a share would be
// divided by zero.
Shape Moulding(const Plane& plane, float from, float to, std::span<const Vec2> profile) {
    const auto steps = static_cast<uint32_t>(std::ceil((to - from) / kMouldingStep));
    const auto count = static_cast<uint32_t>(profile.size());
    Shape moulding;
    for (uint32_t step = 0; step <= steps; ++step) {
        const float along = Lerp(from, to, static_cast<float>(step) / steps);
        for (uint32_t i = 0; i < count; ++i) {
            // The slope runs between the neighbours on both sides, or from the point itself at an
            // end, which shades the profile as a smooth curve.
            const Vec2 slope = glm::normalize(profile[std::min(i + 1, count - 1)] - profile[std::max(i, 1u) - 1]);
            const uint32_t here = moulding.AddCorner(
                {plane.At({along, profile[i].y}, profile[i].x), plane.normal * slope.y - plane.v * slope.x});
            // The first step and the first point have nothing behind them to join. After that,
            // `here - count` is the same point of the profile one step back.
            if (step == 0 || i == 0) continue;
            moulding.AddFacing(here, here - 1, here - count - 1);
            moulding.AddFacing(here, here - count - 1, here - count);
        }
    }
    return moulding;
}

}
