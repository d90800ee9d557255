/*
 * Builds a surface's bitmap by multiplying layers onto a base in list order, so what lies below
 * shows through. Each layer's recipe node is checked first, then its pattern maps every pixel's
 * place in the unit square to an amount of tint. The patterns share hashed noise and one joint
 * shape, and work in whole cells so that the result can repeat.
 */
#include "bake/surfaces/patterns.h"

#include "bake/surfaces/noise.h"

namespace bake::inline surfaces {
namespace {

/// One layer of a surface. A pattern says how much of the tint each point gets.
struct Layer {
    Int2 cells;
    float gap;     ///< The width of joints, as a share of the texture.
    float vary;    ///< How much whole cells differ.
    float stagger; ///< How far each row is shifted against the last, in cells.
    uint32_t seed;
};

using Pattern = float (*)(Vec2 point, const Layer& layer);

float Joint(float distance, const Layer& layer) {
    // The tint is full up to a quarter of the gap from an edge and has faded out at the whole gap.
    // A gap of 0 is caught first, as smoothstep would divide 0 by 0.
    return layer.gap > 0 ? 1 - glm::smoothstep(layer.gap * 0.25f, layer.gap, distance) : 0;
}

float Noise(Vec2 point, const Layer& layer) {
    return 0.65f * TilingNoise(point, layer.cells, layer.seed) +
           0.35f * TilingNoise(point, layer.cells * 2, layer.seed + 1);
}

/// Lines along u that wander.
float Grain(Vec2 point, const Layer& layer) {
    const float wander = TilingNoise(point, {layer.cells.x, std::max(layer.cells.y / 4, 1)}, layer.seed);
    return std::pow(0.5f + 0.5f * std::sin(2 * kPi * (point.y * layer.cells.y + wander * 2.5f)), 3.0f);
}

float Blocks(Vec2 point, const Layer& layer) {
    Vec2 place = point * Vec2(layer.cells);
    // With 4 rows and a stagger of 0.5, the row past the last would be shifted by 2 whole cells,
    // so the bond runs on across the tile's edge.
    place.x += std::floor(place.y) * layer.stagger;
    // Dividing by the cell counts turns cells into shares of the texture, so joints are equally
    // wide both ways: a tenth of a cell from an edge, among 4 cells, is 0.025.
    const Vec2 edge = (0.5f - glm::abs(glm::fract(place) - 0.5f)) / Vec2(layer.cells);
    const float own = Chance(layer.seed, static_cast<int>(place.x) % layer.cells.x, static_cast<int>(place.y));
    return std::max(Joint(std::min(edge.x, edge.y), layer), own * layer.vary);
}

float Grooves(Vec2 point, const Layer& layer) {
    return Joint((0.5f - std::abs(glm::fract(point.x * layer.cells.x) - 0.5f)) / layer.cells.x, layer);
}

float Checks(Vec2 point, const Layer& layer) {
    const Int2 cell(point * Vec2(layer.cells));
    return static_cast<float>((cell.x + cell.y) % 2);
}

/// Squares of four boards, each square turned against its neighbours.
float Basket(Vec2 point, const Layer& layer) {
    constexpr int kBoards = 4;
    Layer boards = layer;
    // Squares in a 2 by 2 grid are cut into boards on a grid of 2 by 8 or 8 by 2.
    boards.cells *= Checks(point, layer) > 0 ? Int2(1, kBoards) : Int2(kBoards, 1);
    return Blocks(point, boards);
}

/// Threads that pass over and under each other.
float Weave(Vec2 point, const Layer& layer) {
    const Vec2 bulge = glm::sin(glm::fract(point * Vec2(layer.cells)) * kPi);
    return 1 -
           (Checks(point, layer) > 0 ? bulge.x * std::sqrt(std::abs(bulge.y)) : bulge.y * std::sqrt(std::abs(bulge.x)));
}

float Pebbles(Vec2 point, const Layer& layer) {
    const Vec2 place = point * Vec2(layer.cells);
    float nearest = kInfinity, second = kInfinity, own = 0;
    for (int i = 0; i < 9; ++i) {
        // The random numbers use the wrapped cell and the distance uses the unwrapped one, so a
        // pebble cut by one edge goes on at the opposite edge.
        const Int2 cell = Int2(place) + Int2(i % 3 - 1, i / 3 - 1), same = (cell + layer.cells) % layer.cells;
        const auto chance = [&](uint32_t salt) { return Chance(layer.seed + salt, same.x, same.y); };
        const float distance = glm::distance(place, Vec2(cell) + 0.15f + 0.7f * Vec2(chance(0), chance(1)));
        // This must come before nearest changes, since a nearer point pushes the old nearest into
        // second place: 0.3 and 0.6 met by 0.2 become 0.2 and 0.3.
        second = std::min(second, std::max(distance, nearest));
        if (distance < nearest) own = chance(2);
        nearest = std::min(nearest, distance);
    }
    return std::max(Joint((second - nearest) / 2 / layer.cells.x, layer), own * layer.vary);
}

constexpr std::pair<std::string_view, Pattern> kPatterns[] = {
    {"noise", Noise},   {"grain", Grain},   {"blocks", Blocks}, {"grooves", Grooves},
    {"checks", Checks}, {"basket", Basket}, {"weave", Weave},   {"pebbles", Pebbles},
};

void PaintLayer(Bitmap& bitmap, const Node& node, uint32_t seed) {
    const auto pattern = std::ranges::find_if(kPatterns, [&](const auto& entry) { return node.Has(entry.first); });
    if (pattern == std::end(kPatterns)) node.Fail("this layer names no pattern");
    node.AllowOnly({pattern->first, "tint", "gap", "vary", "stagger"});
    const Layer layer{Int2(node[pattern->first].As<Vec2>()), node.Get("gap", 0.0f), node.Get("vary", 0.0f),
                      node.Get("stagger", 0.0f), seed};
    if (layer.cells.x < 1 || layer.cells.y < 1) node.Fail("a pattern needs at least one cell each way");
    const Color tint = node["tint"].As<Color>();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float amount = pattern->second((Vec2(x, y) + 0.5f) / static_cast<float>(bitmap.width), layer);
            bitmap.Set(x, y, Color::FromVec4(bitmap.Get(x, y).ToVec4() * Lerp(Color{}, tint, amount).ToVec4()));
        }
    }
}

}

Bitmap PaintLayers(Sources& sources, const Node& surface, int size) {
    Bitmap bitmap = surface.Has("svg")
                        ? DrawSvg(sources, "recipes/surfaces/" + surface["svg"].Text() + ".svg", size, size)
                        : Bitmap(size, size, Color{});
    uint32_t seed = 0;
    // A pattern uses up to three seeds in a row, so steps of 7 keep neighbouring layers from
    // sharing one.
    for (const Node& layer : surface.Optional("layers").RequireList()) PaintLayer(bitmap, layer, seed += 7);
    return bitmap;
}

}
