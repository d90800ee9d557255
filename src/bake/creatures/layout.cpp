/*
 * Unwraps a surface into a square texture and finds what each pixel of it shows. LayOut grows
 * charts of adjoining triangles, frames each in a small box, packs the boxes at the largest scale
 * it finds to fit, and rebuilds the surface chart by chart with texture coordinates. MapTexels
 * relies on those coordinates, so it has to come after LayOut, and with the same size if the
 * gutters are to keep their width.
 */
#include "bake/creatures/layout.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

namespace bake::inline creatures {
namespace {

/// Texels kept free around each chart, for the smaller mipmaps.
constexpr float kGutter = 5;
/// Cosine of the steepest slope that a chart may have against its plane.
constexpr float kFlatness = 0.55f;
// Stands in for a detail of 0, which would give the chart's axes no length and its box no area.
constexpr float kSwatchDetail = 0.05f;

// Filled in stages: GrowCharts sets the triangles and the normal, Frame the axes and the box, and
// Pack the place.
struct Chart {
    std::vector<size_t> triangles;
    Vec3 normal{0};
    /// Project a position into the chart; their length is the chart's detail.
    Vec3 right{0}, down{0};
    Vec2 low{0}, extent{0};
    /// Where the chart's corner lies in the texture, in texels.
    Vec2 place{0};

    Vec2 Flatten(Vec3 position) const { return {glm::dot(position, right), glm::dot(position, down)}; }
};

Vec3 SmoothNormal(const Surface& surface, size_t triangle) {
    Vec3 sum{0};
    for (uint32_t corner : surface.triangles[triangle]) sum += surface.vertices[corner].normal;
    return glm::length(sum) > 0 ? glm::normalize(sum) : Vec3(0, 1, 0);
}

/// Grows charts from the triangles that face an axis most squarely, the front first, so that a face is in one piece.
std::vector<Chart> GrowCharts(const Surface& surface, std::span<const float> detail) {
    // Keyed by directed edge. Neighbours with the same winding run along their shared edge in
    // opposite directions, so the triangle across (a, b) is found under (b, a).
    std::map<std::pair<uint32_t, uint32_t>, size_t> owners;
    std::vector<Vec3> normals;
    for (size_t index = 0; index < surface.triangles.size(); ++index) {
        const SurfaceTriangle& triangle = surface.triangles[index];
        for (int i = 0; i < 3; ++i) owners[{triangle[i], triangle[(i + 1) % 3]}] = index;
        normals.push_back(SmoothNormal(surface, index));
    }
    std::vector<bool> taken(normals.size());
    std::vector<Chart> charts;
    const auto grow = [&](size_t seed, Vec3 axis) {
        const float seedDetail = detail[surface.triangles[seed][0]];
        Chart chart{.triangles = {seed}, .normal = axis};
        taken[seed] = true;
        // The list of triangles doubles as the queue and grows while it is walked, hence an index
        // instead of an iterator.
        for (size_t next = 0; next < chart.triangles.size(); ++next) {
            const SurfaceTriangle& triangle = surface.triangles[chart.triangles[next]];
            for (int i = 0; i < 3; ++i) {
                const auto across = owners.find({triangle[(i + 1) % 3], triangle[i]});
                if (across == owners.end() || taken[across->second]) continue;
                const size_t other = across->second;
                // A piece without detail skips the slope test and so stays whole, however it
                // curves.
                if (seedDetail > 0 && glm::dot(normals[other], axis) < kFlatness) continue;
                if (detail[surface.triangles[other][0]] != seedDetail) continue;
                taken[other] = true;
                chart.triangles.push_back(other);
            }
        }
        charts.push_back(std::move(chart));
    };
    const std::array<Vec3, 6> axes{{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}};
    // The first pass starts charts within about 18 degrees of an axis, the second within about 57.
    // A unit normal has some component of at least 0.577, which is above kFlatness, so the second
    // pass leaves no triangle over.
    for (float squareness : {0.95f, kFlatness}) {
        for (Vec3 axis : axes) {
            for (size_t seed = 0; seed < normals.size(); ++seed) {
                if (!taken[seed] && glm::dot(normals[seed], axis) >= squareness) grow(seed, axis);
            }
        }
    }
    return charts;
}

/// Turns the chart in its plane to the smallest box that lies on its long side.
void Frame(Chart& chart, const Surface& surface, float detail) {
    constexpr int kTurns = 24;
    // Moving the components round by one gives a perpendicular because the normal is one of the
    // six axes: (0, 0, 1) becomes (0, 1, 0).
    const Vec3 first = Vec3(chart.normal.y, chart.normal.z, chart.normal.x) * std::max(detail, kSwatchDetail);
    const Vec3 second = glm::cross(chart.normal, first);
    float least = std::numeric_limits<float>::max();
    Chart trial;
    for (int turn = 0; turn < kTurns; ++turn) {
        const float angle = kPi * float(turn) / kTurns;
        trial.right = first * std::cos(angle) + second * std::sin(angle);
        // Taking this from the cross product keeps the same handedness at every turn, so no chart
        // is mirrored against another.
        trial.down = glm::cross(chart.normal, trial.right);
        Vec2 low{std::numeric_limits<float>::max()}, high = -low;
        for (size_t triangle : chart.triangles) {
            for (uint32_t corner : surface.triangles[triangle]) {
                const Vec2 flat = trial.Flatten(surface.vertices[corner].position);
                low = glm::min(low, flat);
                high = glm::max(high, flat);
            }
        }
        const Vec2 extent = high - low;
        // A box taller than wide is passed over, since it comes up again lying down a quarter turn
        // away. The tolerance lets a square through in spite of rounding.
        if (extent.y > extent.x * 1.001f || extent.x * extent.y >= least) continue;
        least = extent.x * extent.y;
        chart.right = trial.right;
        chart.down = trial.down;
        chart.low = low;
        chart.extent = extent;
    }
}

/// Drops each chart where it comes to rest lowest on those before it. False if they overflow the texture.
bool Pack(std::vector<Chart>& charts, float texelsPerMetre, int size) {
    constexpr int kColumn = 4;
    std::vector<float> skyline(size / kColumn);
    for (Chart& chart : charts) {
        const Vec2 box = chart.extent * texelsPerMetre + 2 * kGutter;
        const auto columns = std::ptrdiff_t(std::ceil(box.x / kColumn));
        auto best = skyline.begin();
        // Starting at the full size means that a chart wider than the texture, or one that finds
        // no room, fails the test below.
        float rest = float(size);
        for (auto from = skyline.begin(); skyline.end() - from >= columns; ++from) {
            if (*from >= rest) continue;
            if (const float height = *std::max_element(from, from + columns); height < rest) {
                rest = height;
                best = from;
            }
        }
        if (rest + box.y > float(size)) return false;
        std::fill_n(best, columns, rest + box.y);
        chart.place = Vec2(float(best - skyline.begin()) * kColumn, rest) + kGutter;
    }
    return true;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Claims the pixels in and just around a triangle, each going to the triangle that it is least outside of.
void Rasterise(const Surface& surface, uint32_t index, int size, std::vector<Texel>& pixels,
               std::vector<float>& outside) {
    constexpr float kOverhang = 1.5f;
    const SurfaceTriangle& triangle = surface.triangles[index];
    std::array<Vec2, 3> at{};
    for (int i = 0; i < 3; ++i) at[i] = surface.vertices[triangle[i]].uv * float(size);
    const float area = Cross(at[1] - at[0], at[2] - at[0]);
    if (area == 0) return;
    Vec3 heights;
    // Twice the area over a side's length is the height above that side, so a share times its
    // height is the distance from the side in pixels. With corners (0, 0), (10, 0) and (0, 10),
    // the point (3.5, 2.5) has a share of 0.35 in the second corner and lies 3.5 from the left
    // side.
    for (int i = 0; i < 3; ++i) heights[i] = std::abs(area) / glm::distance(at[(i + 1) % 3], at[(i + 2) % 3]);
    const Int2 low = glm::max(Int2(glm::min(at[0], glm::min(at[1], at[2])) - kOverhang), 0);
    const Int2 high = glm::min(Int2(glm::max(at[0], glm::max(at[1], at[2])) + kOverhang), size - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 centre = Vec2(x, y) + 0.5f;
            Vec3 shares;
            for (int i = 0; i < 3; ++i) shares[i] = Cross(at[(i + 1) % 3] - centre, at[(i + 2) % 3] - centre) / area;
            const Vec3 inside = shares * heights;
            const float gap = -std::min({inside.x, inside.y, inside.z});
            const auto pixel = uint32_t(y * size + x);
            // The gap is negative inside, so a pixel within one triangle is not lost to the
            // overhang of another. On a tie the earlier triangle keeps it.
            if (gap > kOverhang || gap >= outside[pixel]) continue;
            outside[pixel] = gap;
            // Reaching past the edge continues the pattern into the gutter, but a sliver would fling it far away.
            if (std::min({shares.x, shares.y, shares.z}) < -1) {
                // Shares of (-1.5, 2, 0.5) become (0, 0.8, 0.2), a point on the edge.
                shares = glm::max(shares, 0.0f);
                shares /= shares.x + shares.y + shares.z;
            }
            Texel texel{.triangle = index, .shares = shares};
            for (int i = 0; i < 3; ++i) {
                texel.position += surface.vertices[triangle[i]].position * shares[i];
                texel.normal += surface.vertices[triangle[i]].normal * shares[i];
            }
            pixels[pixel] = texel;
        }
    }
}

}

void LayOut(Surface& surface, std::span<const float> detail, int size) {
    constexpr float kShrink = 0.98f;
    std::vector<Chart> charts = GrowCharts(surface, detail);
    float area = 0;
    for (Chart& chart : charts) {
        Frame(chart, surface, detail[surface.triangles[chart.triangles[0]][0]]);
        area += chart.extent.x * chart.extent.y;
    }
    std::ranges::stable_sort(charts, std::greater{}, [](const Chart& chart) { return chart.extent.y; });
    // The first guess has the charts fill the whole texture: an area of 4 in 1024 texels starts at
    // 512 per metre. Gutters and gaps take room too, so each failed packing lowers it by 2%.
    float texelsPerMetre = float(size) / std::sqrt(area);
    while (!Pack(charts, texelsPerMetre, size) && texelsPerMetre > 1) texelsPerMetre *= kShrink;

    Surface cut;
    for (const Chart& chart : charts) {
        Surface piece;
        // A vertex is shared within a chart but copied for each further chart that uses it,
        // because its place in the texture differs there.
        std::map<uint32_t, uint32_t> copies;
        for (size_t index : chart.triangles) {
            SurfaceTriangle& triangle = piece.triangles.emplace_back(surface.triangles[index]);
            for (uint32_t& corner : triangle) {
                const auto [copy, isNew] = copies.try_emplace(corner, uint32_t(piece.vertices.size()));
                if (isNew) piece.vertices.push_back(surface.vertices[corner]);
                corner = copy->second;
            }
        }
        for (SurfaceVertex& vertex : piece.vertices) {
            vertex.uv = (chart.place + (chart.Flatten(vertex.position) - chart.low) * texelsPerMetre) / float(size);
        }
        cut.Append(piece);
    }
    // From here on the caller's detail no longer matches the vertices, which have been renumbered.
    surface = std::move(cut);
}

TexelMap MapTexels(const Surface& surface, int size) {
    constexpr float kUnclaimed = std::numeric_limits<float>::max();
    constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
    const auto count = uint32_t(size * size);
    std::vector<Texel> pixels(count);
    std::vector<float> outside(count, kUnclaimed);
    for (uint32_t index = 0; index < surface.triangles.size(); ++index)
        Rasterise(surface, index, size, pixels, outside);

    TexelMap map{.size = size, .texels = {}, .nearest = std::vector<uint32_t>(count, kNone)};
    std::deque<uint32_t> front;
    for (uint32_t pixel = 0; pixel < count; ++pixel) {
        if (outside[pixel] == kUnclaimed) continue;
        map.nearest[pixel] = uint32_t(map.texels.size());
        map.texels.push_back(pixels[pixel]);
        front.push_back(pixel);
    }
    for (; !front.empty(); front.pop_front()) {
        const uint32_t pixel = front.front();
        // The search spreads from the claimed pixels all at once, so a gap takes the texel that is
        // fewest steps away. Above the first row the unsigned subtraction wraps to a huge number,
        // which the bound rejects.
        for (uint32_t next : {pixel - 1, pixel + 1, pixel - size, pixel + size}) {
            if (next >= count || map.nearest[next] != kNone) continue;
            map.nearest[next] = map.nearest[pixel];
            front.push_back(next);
        }
    }
    return map;
}

}
