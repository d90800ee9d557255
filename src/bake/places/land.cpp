/*
 * Builds outdoor land from a plan: a grid of corner heights first, then the mesh, colliders, water
 * and border walls made from it. Land::Read fills the heights in a fixed order, where the roll
 * overwrites, the listed shapes follow one by one, and cliffs and shores come last. BuildLand then
 * passes the finished land to Groundsman, which only reads it and adds to one zone. Questions
 * about a point go to HeightAt for the fine grid, SolidHeightAt for the coarser colliders, and
 * PathAt and IsOpen for what lies there. TileZone works on any named zone and splits its fixtures
 * into square tiles.
 */
#include "bake/places/land.h"

#include <unordered_map>

#include "bake/places/objects.h"
#include "bake/places/sheet.h"
#include "bake/props/prop.h"
#include "bake/surfaces/surfaces.h"
#include "engine/core/random.h"

namespace bake::inline places {
namespace {

// Kept in the order of Edge's values, since ReadEdge casts a name's place in this list straight to
// an Edge.
constexpr std::string_view kEdgeNames[] = {"woods", "cliffs", "water", "fence"};
/// Cliffs rise this high over this width at the edge, higher or lower along it.
constexpr float kCliffHeight = 4.5f;
constexpr float kCliffWidth = 3.5f;
/// A shore at the edge falls this far under the water over this width, so that the sea beyond looks deep.
constexpr float kSeaDepth = 1.6f;
constexpr float kShoreWidth = 9;
/// Paths blur into the grass over this much either side.
constexpr float kPathBlur = 0.3f;
/// Sand lies on what is this little above the water.
constexpr float kBeach = 0.3f;
/// Nothing grows or is scattered on ground steeper than this.
constexpr float kSteepest = 0.45f;
/// The colliders follow a coarser grid than the ground that is drawn; a metre keeps the cat within a centimetre of it.
constexpr float kColliderCell = 1;
constexpr float kColliderTile = 16;
/// An edge stops even a cat thrown high by a trampoline.
constexpr float kEdgeHeight = 8;
constexpr float kEdgeThickness = 0.2f;
/// Fences stand in lengths of two metres.
constexpr float kFenceLength = 2;
/// The sea reaches out to the horizon.
constexpr float kSeaReach = 160;

float SmoothStep(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    // This is the squared length, so the division below gives a fraction of the segment. From (0,
    // 0) to (4, 0), the point (1, 3) gives 4 / 16 = 0.25, so the nearest place is (1, 0) and the
    // distance is 3. A segment of no length counts as the point a.
    const float length = glm::dot(along, along);
    const float t = length > 0 ? Clamp01(glm::dot(point - a, along) / length) : 0;
    return glm::distance(point, a + along * t);
}

/// How far inside the land a point is from one of its sides.
float DepthFrom(const Side& side, Vec2 point, Vec2 size) {
    // Across() is an axis of a Vec3, 0 or 2, so half of it picks the matching part of the flat
    // size. On a land 20 wide, a point at 17 is 3 deep from the side at 20 and 17 deep from the
    // side at 0.
    const float across = Raised(point)[side.Across()];
    return side.outward[side.Across()] > 0 ? size[side.Across() / 2] - across : across;
}

/// A gentle rise and fall all over, from a few long waves.
float Roll(Vec2 point, Vec4 phases) {
    // The weights add up to 1, so the result stays between -1 and 1. Read scales it into metres,
    // and Paint relies on that range to turn it into a share from 0 to 1.
    return 0.55f * std::sin(point.x * 0.19f + phases.x) * std::cos(point.y * 0.23f + phases.y) +
           0.45f * std::sin((point.x + point.y) * 0.41f + phases.z) * std::sin((point.x - point.y) * 0.37f + phases.w);
}

// Changes the land's heights in place, so each call works on what the calls before it left.
class Shaper {
public:
    explicit Shaper(Land& land) : land(land) {}

    // Hills and hollows add to the ground while a flat pulls it to a fixed height, so the order of
    // the plan's list matters. A hill inside a flat survives if it is listed after the flat, and
    // is levelled if it is listed before.
    void Apply(const Node& shape) {
        if (shape.Has("hill")) {
            shape.AllowOnly({"hill", "radius", "height"});
            Bump(shape["hill"].As<Vec2>(), shape["radius"].As<float>(), shape["height"].As<float>());
        } else if (shape.Has("hollow")) {
            shape.AllowOnly({"hollow", "radius", "depth"});
            Bump(shape["hollow"].As<Vec2>(), shape["radius"].As<float>(), -shape["depth"].As<float>());
        } else if (shape.Has("flat")) {
            shape.AllowOnly({"flat", "height", "blend"});
            Flatten(shape["flat"].As<Vec4>(), shape.Get("height", 0.0f), shape.Get("blend", 2.0f));
        } else {
            shape.Fail("expected a hill, a hollow or a flat");
        }
    }

    void Edges(Random& random) {
        for (size_t side = 0; side < std::size(kSides); ++side) {
            const Edge edge = land.edges[side];
            if (edge != Edge::Cliffs && edge != Edge::Water) continue;
            // Drawn only for sides that use it, so turning a side into cliffs or water also
            // changes the waves of the sides after it.
            const Vec2 phase{random.Float(0, 6.3f), random.Float(0, 6.3f)};
            Each([&](Vec2 point, float& height) {
                const float depth = DepthFrom(kSides[side], point, land.size);
                const float along = Raised(point)[kSides[side].along];
                if (edge == Edge::Cliffs) {
                    // The factor runs from 0.63 to 1.37, so a cliff rises by some 2.8 to 6.2
                    // metres. It has its full rise within 0.6 metres of the border and none from
                    // kCliffWidth inwards.
                    const float rise = kCliffHeight * (1 + 0.25f * std::sin(along * 0.7f + phase.x) +
                                                       0.12f * std::sin(along * 2.3f + phase.y));
                    height = std::max(height, height + rise * SmoothStep(kCliffWidth, 0.6f, depth));
                } else {
                    // A small land keeps most of itself out of the sea.
                    const float widest = std::min(kShoreWidth, land.size[kSides[side].Across() / 2] / 4);
                    // On a land 20 metres across, widest is 20 / 4 = 5 rather than 9, and the
                    // shore wanders between 3.5 and 6.5 metres. Two facing shores then still leave
                    // 7 metres between them.
                    const float width = widest * (1 + 0.3f * std::sin(along * 0.31f + phase.x));
                    // Blends towards a set depth instead of lowering by it, so even a hill at the
                    // border ends up under the sea. The level is there to read, since Read refuses
                    // a water edge without one.
                    height = Lerp(height, *land.water - kSeaDepth, SmoothStep(width, 0, depth));
                }
            });
        }
    }

    // Hands the change each corner's place and a reference to its height, so whatever is written
    // there stays in the land.
    template <class Change>
    void Each(Change change) {
        for (int row = 0; row < land.rows; ++row) {
            for (int column = 0; column < land.columns; ++column)
                change(land.CornerAt(column, row), land.Corner(column, row));
        }
    }

private:
    // Full height at the centre, falling to nothing at the radius: a hill of height 2 and radius
    // 10 adds 1 metre at a distance of 5.
    void Bump(Vec2 center, float radius, float height) {
        Each([&](Vec2 point, float& at) { at += height * SmoothStep(radius, 0, glm::distance(point, center)); });
    }

    // The area holds two opposite corners, not a corner and a size.
    void Flatten(Vec4 area, float height, float blend) {
        const Vec2 min(area.x, area.y), max(area.z, area.w);
        Each([&](Vec2 point, float& at) {
            // Distance to the rectangle, zero inside it, and measured diagonally past a corner.
            // With a blend of 2, a point 1 metre outside is moved halfway to the flat's height.
            const float outside = glm::length(glm::max(glm::max(min - point, point - max), Vec2(0)));
            at = Lerp(at, height, SmoothStep(blend, 0, outside));
        });
    }

    Land& land;
};

// The index serves for land.edges as well as kSides. The side's outward must equal one in kSides
// exactly, or the result is one past the last.
size_t SideIndex(const Side& side) {
    return static_cast<size_t>(std::ranges::find(kSides, side.outward, &Side::outward) - std::begin(kSides));
}

Edge ReadEdge(const Node& name) {
    const auto found = std::ranges::find(kEdgeNames, name.Text());
    if (found == std::end(kEdgeNames)) name.Fail("expected woods, cliffs, water or fence");
    return static_cast<Edge>(found - std::begin(kEdgeNames));
}

// Takes the slope from the neighbours on both sides. With a cell of 0.5 and a rise of 0.5 from the
// left neighbour to the right one, the vector is (-0.5, 1, 0) before it is normalised. Clamping
// keeps the lookups inside the grid at the border.
Vec3 GroundNormal(const Land& land, int column, int row) {
    const auto at = [&](int c, int r) {
        return land.Corner(std::clamp(c, 0, land.columns - 1), std::clamp(r, 0, land.rows - 1));
    };
    const float dx = at(column + 1, row) - at(column - 1, row), dz = at(column, row + 1) - at(column, row - 1);
    return glm::normalize(Vec3(-dx, 2 * land.cell, -dz));
}

// Holds references only, so the land and the zone must both outlive it.
class Groundsman {
public:
    Groundsman(const Land& land, Zone& zone) : land(land), zone(zone) {}

    void Ground() {
        // A fixed seed, so the patches of colour do not change with the plan's seed.
        Random random(7);
        const Vec4 patches{random.Float(0, 6), random.Float(0, 6), random.Float(0, 6), random.Float(0, 6)};
        Shape ground;
        // Corners go in row by row, because Stitch finds them again as row * columns + column.
        for (int row = 0; row < land.rows; ++row) {
            for (int column = 0; column < land.columns; ++column) {
                const Vec2 point = land.CornerAt(column, row);
                const Vec3 normal = GroundNormal(land, column, row);
                ground.AddCorner({Raised(point, land.Corner(column, row)), normal, OverGround(column, row),
                                  Paint(point, land.Corner(column, row), normal, patches)});
            }
        }
        Stitch(ground, land.columns, land.rows);
        // The two flags are isShell and isGround, in the order in which TileZone copies them.
        zone.fixtures.push_back({land.surface.material, std::move(ground), true, true});
    }

    void Colliders() {
        const int step = land.solidStep;
        // Cut down to a whole number of collider steps, so that the grid lines of all tiles fall
        // on multiples of the step, as SolidHeightAt expects. A cell of 0.3 has a step of 3, and
        // 53 cells become 51.
        const int perTile = static_cast<int>(kColliderTile / land.cell) / step * step;
        for (int row0 = 0; row0 + 1 < land.rows; row0 += perTile) {
            for (int column0 = 0; column0 + 1 < land.columns; column0 += perTile) {
                Node points = Node::List(), triangles = Node::List();
                std::vector<int> columns, rows;
                for (int c = column0; c < std::min(column0 + perTile, land.columns - 1); c += step)
                    columns.push_back(c);
                columns.push_back(std::min(column0 + perTile, land.columns - 1));
                for (int r = row0; r < std::min(row0 + perTile, land.rows - 1); r += step) rows.push_back(r);
                rows.push_back(std::min(row0 + perTile, land.rows - 1));
                for (const int r : rows) {
                    for (const int c : columns) points.Add(Tidy(Raised(land.CornerAt(c, r), land.Corner(c, r))));
                }
                const int width = static_cast<int>(columns.size());
                for (int r = 0; r + 1 < static_cast<int>(rows.size()); ++r) {
                    for (int c = 0; c + 1 < width; ++c) {
                        // Both triangles share the diagonal from first + 1 to first + width.
                        // SolidHeightAt cuts its squares the same way, so the two must change
                        // together.
                        const int first = r * width + c;
                        // Wound so that the faces look up.
                        for (const int index :
                             {first, first + width, first + 1, first + 1, first + width, first + width + 1})
                            triangles.Add(index);
                    }
                }
                zone.objects.push_back(
                    Node::Map({{"name", "Ground"},
                               {"tag", "podlaha"},
                               {"MeshCollider", Node::Map({{"points", points}, {"triangles", triangles}})}}));
            }
        }
    }

    void Edges() {
        float lowest = kInfinity, highest = -kInfinity;
        for (const float height : land.heights) lowest = std::min(lowest, height), highest = std::max(highest, height);
        // The walls start 3 metres under the lowest corner and are measured up from the highest,
        // so neither a hollow nor a cliff at the border leaves a way past.
        const Bounds whole{Vec3(0, lowest - 3, 0), Raised(land.size, highest + kEdgeHeight)};
        for (size_t side = 0; side < std::size(kSides); ++side) {
            const Side& at = kSides[side];
            Bounds slab = whole;
            const int axis = at.Across();
            // Each slab lies outside the land with its inner face on the border. On a land 20
            // wide, one runs from 20 to 20.2 and the one opposite from -0.2 to 0.
            if (at.outward[axis] > 0) {
                slab.min[axis] = whole.max[axis];
                slab.max[axis] = whole.max[axis] + kEdgeThickness;
            } else {
                slab.max[axis] = 0;
                slab.min[axis] = -kEdgeThickness;
            }
            // Every side gets this collider whatever its kind of edge; a fence only adds its
            // lengths of prop along it.
            zone.objects.push_back(BoxObject("Edge", "BoxCollider", slab));
            if (land.edges[side] == Edge::Fence) Fence(at);
        }
    }

    void Water() {
        if (!land.water) return;
        // Each pool of corners under the water gets a sheet of its own, so that dry land between them has none.
        std::vector<int> pool(land.heights.size(), -1);
        int pools = 0;
        for (size_t first = 0; first < land.heights.size(); ++first) {
            // A corner exactly at the water level counts as dry.
            if (pool[first] >= 0 || land.heights[first] >= *land.water) continue;
            Rect box{Corner(first), Vec2(0)};
            std::array<bool, 4> reaches{};
            std::vector<size_t> open{first};
            pool[first] = pools;
            while (!open.empty()) {
                const size_t here = open.back();
                open.pop_back();
                const Vec2 point = Corner(here);
                box = Around(box, point);
                const int column = static_cast<int>(here) % land.columns, row = static_cast<int>(here) / land.columns;
                // These follow the order of kSides, north, east, south and west, because AddWater
                // uses the same index for reaches, land.edges and kSides.
                reaches[0] = reaches[0] || row == land.rows - 1;
                reaches[1] = reaches[1] || column == land.columns - 1;
                reaches[2] = reaches[2] || row == 0;
                reaches[3] = reaches[3] || column == 0;
                // Only the four straight neighbours join a pool, so two pools that touch at a
                // diagonal get separate sheets.
                for (const auto& [dc, dr] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
                    const int c = column + dc, r = row + dr;
                    if (c < 0 || r < 0 || c >= land.columns || r >= land.rows) continue;
                    const auto next = static_cast<size_t>(r * land.columns + c);
                    if (pool[next] >= 0 || land.heights[next] >= *land.water) continue;
                    // Marked when it is put on the list and not when it is taken off, so no corner
                    // is listed twice.
                    pool[next] = pools;
                    open.push_back(next);
                }
            }
            ++pools;
            AddWater(box, reaches);
        }
    }

private:
    /// The texture's place at a corner, which measures the way over the ground from the middle of the land rather than
    /// across the map, so that a cliff shows its texture at its true size and not drawn out into streaks. Counting from
    /// the middle keeps what a cliff at an edge adds to that edge.
    Vec2 OverGround(int column, int row) const {
        // Adds up the lengths between neighbouring corners, and gives them a minus sign on the
        // near side of the middle. A cell 0.5 wide that climbs 1.2 counts as 1.3.
        const auto along = [&](int from, int to, auto corner) {
            float length = 0;
            for (int i = std::min(from, to); i < std::max(from, to); ++i)
                length += glm::distance(corner(i), corner(i + 1));
            return to < from ? -length : length;
        };
        const int middleColumn = land.columns / 2, middleRow = land.rows / 2;
        const auto onRow = [&](int c) { return Raised(land.CornerAt(c, row), land.Corner(c, row)); };
        const auto onColumn = [&](int r) { return Raised(land.CornerAt(column, r), land.Corner(column, r)); };
        const Vec2 middle = land.CornerAt(middleColumn, middleRow);
        const Vec2 way{middle.x + along(middleColumn, column, onRow), middle.y + along(middleRow, row, onColumn)};
        return way / land.surface.tile;
    }

    // Rounds to thousandths. Adding zero turns a negative zero into a plain one, as -0.0004 would
    // otherwise round to -0.
    static Vec3 Tidy(Vec3 vector) { return glm::round(vector * 1e3f) / 1e3f + 0.0f; }

    Vec2 Corner(size_t index) const {
        return land.CornerAt(static_cast<int>(index) % land.columns, static_cast<int>(index) / land.columns);
    }

    static Rect Around(const Rect& box, Vec2 point) {
        if (box.size == Vec2(0) && box.min == point) return {point, Vec2(0)};
        return Between(glm::min(box.min, point), glm::max(box.Max(), point));
    }

    void AddWater(Rect box, const std::array<bool, 4>& reaches) {
        // The box so far covers only corners under the water, and the waterline lies somewhere
        // between them and the next dry ones. One more cell each way brings the sheet to the
        // shore, held within the land.
        box = Between(glm::max(box.min - land.cell, Vec2(0)), glm::min(box.Max() + land.cell, land.size));
        Rect sheet = box;
        for (size_t side = 0; side < std::size(kSides); ++side) {
            // A pool runs out to sea only if it touches the border and that side is a water edge;
            // otherwise it stops at the border.
            if (!reaches[side] || land.edges[side] != Edge::Water) continue;
            const Vec3 outward = kSides[side].outward;
            sheet = Between(sheet.min + glm::min(Flat(outward), Vec2(0)) * kSeaReach,
                            sheet.Max() + glm::max(Flat(outward), Vec2(0)) * kSeaReach);
        }
        const Vec3 middle = Raised(sheet.Center(), *land.water);
        // The collider keeps to the land while the sheet may reach far beyond, so its centre is
        // given relative to the sheet's. A box from 0 to 20 with sea to the east has a sheet from
        // 0 to 180, and an offset of 10 - 90 = -80. Half its thickness down, its top is level with
        // the water.
        const Vec3 collider = Raised(box.Center() - sheet.Center(), -0.01f);
        zone.objects.push_back(
            Node::Map({{"name", sheet.size == box.size ? "Lake" : "Sea"},
                       {"tag", "Water"},
                       {"position", Tidy(middle)},
                       {"Water", Node::Map({{"size", sheet.size}})},
                       {"BoxCollider", Node::Map({{"center", Tidy(collider)}, {"size", Raised(box.size, 0.02f)}})}}));
    }

    void Fence(const Side& side) {
        const float length = land.size[side.along / 2];
        const auto count = static_cast<int>(length / kFenceLength);
        // Centres the row of whole lengths and gives the middle of the first. A side of 9 metres
        // takes 4 lengths at 1.5, 3.5, 5.5 and 7.5, with half a metre left at each end.
        const float start = (length - count * kFenceLength + kFenceLength) / 2;
        for (int i = 0; i < count; ++i) {
            zone.things.push_back(Node::Map({{"prop", "garden/fence"},
                                             {"wall", SideName(side)},
                                             {"at", start + i * kFenceLength},
                                             {"unchecked", true}}));
        }
    }

    static const char* SideName(const Side& side) {
        constexpr const char* kNames[] = {"north", "east", "south", "west"};
        return kNames[SideIndex(side)];
    }

    Vec3 Paint(Vec2 point, float height, Vec3 normal, Vec4 patches) const {
        // Each blend below covers the ones before it, so rock hides sand, sand hides a path, and a
        // path hides grass.
        const float lushness = Clamp01(0.5f + 0.5f * Roll(point * 0.6f, patches));
        Vec3 color = Lerp(land.grass, land.lush, lushness);
        color = Lerp(color, land.earth, land.PathAt(point));
        // Sand is complete up to 0.08 above the water, and everywhere under it, then fades out by
        // kBeach.
        if (land.water) color = Lerp(color, land.sand, SmoothStep(*land.water + kBeach, *land.water + 0.08f, height));
        // Rock starts to show at a slope of about 46 degrees, where normal.y is 0.7, and covers
        // the ground from 60 degrees, where it is 0.5.
        return Lerp(color, land.rock, SmoothStep(0.3f, 0.5f, 1 - normal.y));
    }

    static void Stitch(Shape& shape, int columns, int rows) {
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column + 1 < columns; ++column) {
                const auto first = static_cast<uint32_t>(row * columns + column),
                           width = static_cast<uint32_t>(columns);
                // The four corners in order round the cell. Both triangles share the line from
                // ring[0] to ring[2], so starting one corner further on swaps the diagonal.
                std::array ring{first, first + 1, first + width + 1, first + width};
                // Diagonals alternate, or the hills would all lean one way.
                std::ranges::rotate(ring, ring.begin() + (row + column) % 2);
                shape.AddFacing(ring[0], ring[1], ring[2]);
                shape.AddFacing(ring[0], ring[2], ring[3]);
            }
        }
    }

    const Land& land;
    Zone& zone;
};

}

// A plan without land gives nullopt, while a land that is there but wrong fails at the node to
// blame.
std::optional<Land> Land::Read(Sources& sources, const Node& plan) {
    const Node& node = plan.Optional("land");
    if (node.IsNull()) return std::nullopt;
    node.AllowOnly({"size", "cell", "roll", "heights", "paths", "water", "edge", "ground", "colors", "things"});
    Land land;
    land.size = node["size"].As<Vec2>();
    land.cell = node.Get("cell", 0.5f);
    if (land.cell < 0.2f || land.cell > 2) node["cell"].Fail("a cell is from 0.2 to 2 metres");
    // With the largest cell of 2 this still leaves three corners each way, so HeightAt and
    // SolidHeightAt have a cell to work in.
    if (std::min(land.size.x, land.size.y) < 4) node["size"].Fail("the land is at least four metres each way");
    // One more corner than cells, and the size is then stretched to whole cells. A width of 10.2
    // with a cell of 0.5 takes 21 cells and 22 corners, and becomes 10.5. This has to come before
    // any shaping, which measures from the sides.
    land.columns = static_cast<int>(std::ceil(land.size.x / land.cell)) + 1;
    land.rows = static_cast<int>(std::ceil(land.size.y / land.cell)) + 1;
    land.size = Vec2(land.columns - 1, land.rows - 1) * land.cell;
    land.heights.assign(static_cast<size_t>(land.columns * land.rows), 0);
    // The number of cells between collider lines, from 1 to 5 for the cells allowed above. A cell
    // of 0.3 gives 3, so the lines are 0.9 metres apart.
    land.solidStep = std::max(1, static_cast<int>(std::round(kColliderCell / land.cell)));
    // Read before the edges, which check that a level is set.
    if (node.Has("water")) land.water = node["water"].RequireMap()["level"].As<float>();

    const Node& edges = node.Optional("edge").RequireMap();
    edges.AllowOnly({"north", "east", "south", "west"});
    for (const Node& entry : edges) {
        land.edges[SideIndex(Side::Read(Node(entry.Key())))] = ReadEdge(entry);
        if (ReadEdge(entry) == Edge::Water && !land.water) entry.Fail("water at the edge needs the land's water level");
    }

    // The roll's phases and then the edges draw from this one sequence, so another draw in between
    // would alter the cliffs and shores of existing plans.
    Random random(static_cast<uint64_t>(plan.Get("seed", 0)) + 1);
    const Vec4 phases{random.Float(0, 6.3f), random.Float(0, 6.3f), random.Float(0, 6.3f), random.Float(0, 6.3f)};
    const float roll = node.Get("roll", 0.25f);
    Shaper shaper(land);
    shaper.Each([&](Vec2 point, float& height) { height = roll * Roll(point, phases); });
    for (const Node& shape : node.Optional("heights").RequireList()) shaper.Apply(shape);
    shaper.Edges(random);

    for (const Node& path : node.Optional("paths").RequireList()) {
        path.AllowOnly({"through", "width"});
        land.paths.push_back({path["through"].As<std::vector<Vec2>>(), path.Get("width", 1.4f)});
        // PathAt measures to the segments between points, and a single point has none.
        if (land.paths.back().points.size() < 2) path["through"].Fail("a path goes through two points at least");
    }

    const Node& colors = node.Optional("colors").RequireMap();
    colors.AllowOnly({"grass", "lush", "earth", "sand", "rock"});
    const auto color = [&](std::string_view key, const char* usual) {
        return PaletteColor(sources, colors.Get(key, Node(usual)));
    };
    land.grass = color("grass", "A6D67A");
    land.lush = color("lush", "7FBF5E");
    land.earth = color("earth", "D9B482");
    land.sand = color("sand", "F0DDA8");
    land.rock = color("rock", "B9ADA2");
    land.surface = FindSurface(sources, node.Get("ground", Node("grass")));
    land.things = node.Optional("things").As<std::vector<Node>>();
    return land;
}

float Land::HeightAt(Vec2 point) const {
    // A point beyond the border gets the height at the border.
    const Vec2 grid = glm::clamp(point / cell, Vec2(0), Vec2(columns - 1, rows - 1));
    // A point on the last line belongs to the last cell, with a t of 1, so that column + 1 and row
    // + 1 stay in the grid.
    const int column = std::min(static_cast<int>(grid.x), columns - 2),
              row = std::min(static_cast<int>(grid.y), rows - 2);
    const Vec2 t = grid - Vec2(column, row);
    return Lerp(Lerp(Corner(column, row), Corner(column + 1, row), t.x),
                Lerp(Corner(column, row + 1), Corner(column + 1, row + 1), t.x), t.y);
}

float Land::SolidHeightAt(Vec2 point) const {
    // The colliders' grid lines fall on every `solidStep`th corner, and on the last.
    const auto line = [&](float at, int count) {
        const int last = count - 1;
        int below = static_cast<int>(at) / solidStep * solidStep;
        if (below >= last) below = (last - 1) / solidStep * solidStep;
        const int above = std::min(below + solidStep, last);
        return std::tuple(below, above, Clamp01((at - below) / static_cast<float>(above - below)));
    };
    const Vec2 grid = glm::clamp(point / cell, Vec2(0), Vec2(columns - 1, rows - 1));
    const auto [c0, c1, u] = line(grid.x, columns);
    const auto [r0, r1, v] = line(grid.y, rows);
    // Each square is cut from its south-east corner to its north-west one.
    if (u + v <= 1)
        return Corner(c0, r0) + u * (Corner(c1, r0) - Corner(c0, r0)) + v * (Corner(c0, r1) - Corner(c0, r0));
    // The other triangle, measured back from its own corner. Where u + v is 1 both formulas agree,
    // so the height does not jump at the diagonal.
    return Corner(c1, r1) + (1 - u) * (Corner(c0, r1) - Corner(c1, r1)) + (1 - v) * (Corner(c1, r0) - Corner(c1, r1));
}

float Land::PathAt(Vec2 point) const {
    float most = 0;
    for (const Path& path : paths) {
        float nearest = kInfinity;
        for (size_t i = 0; i + 1 < path.points.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(point, path.points[i], path.points[i + 1]));
        // A path 1.4 wide is complete within 0.4 of its middle line and gone at 1. The strongest
        // path counts rather than the sum, so crossings stay within 1.
        most = std::max(most, SmoothStep(path.width / 2 + kPathBlur, path.width / 2 - kPathBlur, nearest));
    }
    return most;
}

bool Land::IsOpen(Vec2 point, float radius) const {
    // At least a cell, so that a small radius still compares ground beyond the nearest corners.
    const Vec2 reach(std::max(radius, cell), 0);
    float low = kInfinity, high = -kInfinity;
    for (const Vec2& offset : {Vec2(0), reach, -reach, Vec2(0, reach.x), Vec2(0, -reach.x)}) {
        const float height = HeightAt(point + offset);
        low = std::min(low, height), high = std::max(high, height);
        if (PathAt(point + offset) > 0.05f) return false;
    }
    // The lowest of the five samples must clear the water by 0.15.
    if (water && low < *water + kBeach / 2) return false;
    // The samples span twice the reach, so with a reach of 1 metre they may differ by less than
    // 0.9.
    return high - low < kSteepest * 2 * reach.x;
}

Edge Land::EdgeOf(const Side& side) const {
    return edges[SideIndex(side)];
}

void BuildLand(const Land& land, Site& site) {
    float lowest = kInfinity, highest = -kInfinity;
    for (const float height : land.heights) lowest = std::min(lowest, height), highest = std::max(highest, height);
    Zone& zone = site.zones.emplace_back(
        Zone{"Land", Vec3(0), Bounds{Vec3(0, lowest - 1, 0), Raised(land.size, highest + kEdgeHeight)}});
    // Only a pointer is kept, so the land must outlive every use of the zone's terrain.
    zone.terrain = &land;
    // This replaces the whole list, so it has to come before Edges, which appends the fences.
    zone.things = land.things;
    Groundsman groundsman(land, zone);
    groundsman.Ground();
    groundsman.Colliders();
    groundsman.Water();
    groundsman.Edges();
}

// Does nothing if no zone has this name. The size must be above zero. Only fixtures are shared
// out; whatever else the zone holds stays with it.
void TileZone(Site& site, const std::string& name, float size) {
    const auto found = std::ranges::find(site.zones, name, &Zone::name);
    if (found == site.zones.end()) return;
    using Key = std::pair<int, int>;
    std::map<Key, std::vector<Fixture>> tiles;
    for (const Fixture& fixture : found->fixtures) {
        // Pieces are kept apart for each fixture, so every piece keeps its own material and flags.
        // The second part maps a corner's old index to its new one.
        std::map<Key, std::pair<Fixture, std::unordered_map<uint32_t, uint32_t>>> pieces;
        const Shape& shape = fixture.shape;
        for (size_t first = 0; first + 2 < shape.indices.size(); first += 3) {
            Vec3 middle(0);
            for (size_t k = 0; k < 3; ++k) middle += shape.corners[shape.indices[first + k]].position / 3.0f;
            // A triangle goes whole to the tile that holds its middle, so it may hang over the
            // border. Rounding down keeps tiles even across zero: with a size of 16, a middle at
            // -3 falls in tile -1, not 0.
            const Key key{static_cast<int>(std::floor(middle.x / size)), static_cast<int>(std::floor(middle.z / size))};
            auto& [piece, renumbered] =
                pieces
                    .try_emplace(key, Fixture{fixture.material, {}, fixture.isShell, fixture.isGround},
                                 std::unordered_map<uint32_t, uint32_t>{})
                    .first->second;
            for (size_t k = 0; k < 3; ++k) {
                const uint32_t old = shape.indices[first + k];
                const auto [entry, isNew] =
                    renumbered.try_emplace(old, static_cast<uint32_t>(piece.shape.corners.size()));
                if (isNew) {
                    piece.shape.corners.push_back(shape.corners[old]);
                    // Light runs in step with the corners, so it is copied only along with a new
                    // one. A fixture without light yields pieces without it.
                    if (old < fixture.light.size()) piece.light.push_back(fixture.light[old]);
                }
                piece.shape.indices.push_back(entry->second);
            }
        }
        for (auto& [key, piece] : pieces) tiles[key].push_back(std::move(piece.first));
    }
    if (tiles.empty()) return;
    auto tile = tiles.begin();
    // The first tile stays in the named zone and the rest are numbered from 2, so "Land" is
    // followed by "Land2". The map is sorted by key, so the same input gives the same numbers.
    found->fixtures = std::move(tile->second);
    int number = 1;
    std::vector<Zone> more;
    for (++tile; tile != tiles.end(); ++tile) {
        Zone& extra = more.emplace_back(Zone{fmt::format("{}{}", name, ++number)});
        extra.fixtures = std::move(tile->second);
    }
    // Added only now that found is no longer needed, as adding to site.zones may move the zones
    // already there.
    for (Zone& extra : more) site.zones.push_back(std::move(extra));
}

}
