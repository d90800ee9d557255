#pragma once

#include "bake/places/compass.h"
#include "bake/places/site.h"
#include "bake/surfaces/surfaces.h"

namespace bake::inline places {

/// What closes one side of the land, so that the cat cannot leave it.
enum class Edge { Woods, Cliffs, Water, Fence };

/// A worn way across the land.
struct Path {
    std::vector<Vec2> points;
    float width = 1.4f;
};

/// Ground out of doors: a grid of heights shaped by hand, paths worn across it, water lying in what is low, and a
/// natural edge all round.
struct Land : Terrain {
    /// From a plan's `land`, if it has one.
    static std::optional<Land> Read(Sources& sources, const Node& node);

    float HeightAt(Vec2 point) const override;
    float SolidHeightAt(Vec2 point) const override;
    bool IsOpen(Vec2 point, float radius) const override;
    /// How much of a path is here, from 0 to 1.
    float PathAt(Vec2 point) const;
    bool IsUnderWater(Vec2 point) const { return water && HeightAt(point) < *water; }
    Edge EdgeOf(const Side& side) const;
    /// The height of a corner of the grid.
    float& Corner(int column, int row) { return heights[static_cast<size_t>(row * columns + column)]; }
    float Corner(int column, int row) const { return heights[static_cast<size_t>(row * columns + column)]; }
    Vec2 CornerAt(int column, int row) const { return Vec2(column, row) * cell; }

    /// From the south-west corner at the origin.
    Vec2 size{0};
    float cell = 0.5f;
    /// Corners of the grid each way.
    int columns = 0;
    int rows = 0;
    /// The colliders take every this many corners each way.
    int solidStep = 1;
    std::vector<float> heights;
    std::vector<Path> paths;
    std::optional<float> water;
    /// In the order of `kSides`.
    std::array<Edge, 4> edges{};
    Vec3 grass{1};
    Vec3 lush{1};
    Vec3 earth{1};
    Vec3 sand{1};
    Vec3 rock{1};
    Surface surface;
    /// What stands on it, as a room's things.
    std::vector<Node> things;
};

/// The land's zone: its ground, the colliders that hold the cat on it and in it, its water and its fences.
void BuildLand(const Land& land, Site& site);

/// Cuts the zone `name` into square tiles of `size` metres, so that what is out of sight is not drawn.
void TileZone(Site& site, const std::string& name, float size);

}
