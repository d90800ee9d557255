#pragma once

#include <map>

#include "bake/places/footprint.h"
#include "bake/props/prop.h"

namespace bake::inline places {

/// Ground that is not level, out of doors.
struct Terrain {
    virtual ~Terrain() = default;
    virtual float HeightAt(Vec2 point) const = 0;
    /// The height of its colliders, on which loose things come to rest, where they are coarser than what is drawn.
    virtual float SolidHeightAt(Vec2 point) const { return HeightAt(point); }
    /// Whether something this wide may grow or lie here: on dry ground, off the paths and not too steep.
    virtual bool IsOpen(Vec2 point, float radius) const = 0;
};

/// Triangles that never move, in the place's own space.
struct Fixture {
    MaterialData material;
    Shape shape;
    /// Floors, rugs, walls and ceilings. What is pressed against them is never seen.
    bool isShell = false;
    /// Ground out of doors, which is wide and evenly lit, and so is cut coarser than a floor.
    bool isGround = false;
    /// One for each corner, once it is baked.
    std::vector<Vec3> light;

    /// Whether it stops light and sight.
    bool IsSolid() const { return material.blend == MaterialData::Blend::Opaque && !Glows(); }
    bool Glows() const { return material.unlit || material.emission != Vec3(0); }
};

/// A lamp, or a window's share of the sky.
struct LightSource {
    Vec3 center{0};
    /// Linear.
    Vec3 color{0};
    /// A window's width and height, as vectors along its sides.
    Vec3 across{0};
    Vec3 upward{0};
    /// The way that a window shines; zero for a lamp.
    Vec3 facing{0};
};

/// Something on which things may stand.
struct Support {
    Stand stand;
    /// In its own space.
    std::vector<Top> tops;
};

/// A part of a place that is furnished and merged as one, such as a room.
struct Zone {
    std::string name;
    /// Where positions in the plan count from, on the floor.
    Vec3 origin{0};
    /// The free space: from wall to wall and from floor to ceiling.
    Bounds space;
    /// Doorways and stairs, which clutter keeps out of.
    std::vector<Bounds> passages;
    /// Window sills and furniture, by their ids.
    std::map<std::string, Support> supports;
    /// What the plan puts in it.
    std::vector<Node> things;
    /// Where the floor is not level; null for a flat one at `origin`.
    const Terrain* terrain = nullptr;
    std::vector<Fixture> fixtures;
    /// The children of its object in the template.
    std::vector<Node> objects;
};

/// A place under construction. The shell makes its zones, the furnishing fills them, and the light is baked last.
struct Site {
    std::vector<Zone> zones;
    std::vector<LightSource> lights;
};

}
