#pragma once

#include <span>

#include "bake/props/shape.h"

/// The shapes that everything is made of: white but for the shade in their folds, with normals, without texture
/// coordinates.
namespace bake::inline props {

/// Stands on the origin. Edges of radius `round` take `steps` steps: 44 triangles for 1, 108 for 2; 12 if not round.
Shape BevelledBox(Vec3 size, float round, int steps = 1);

/// A soft box that stands on the origin, its faces swelling by up to `puff`.
Shape Cushion(Vec3 size, float round, float puff);

/// A scatter cushion with pinched corners, standing on its edge and facing +Z.
Shape Pillow(Vec3 size);

struct LatheOptions {
    int sides = 12;
    Vec2 spread{0};       ///< Pulls the quadrants apart by this much each way in X and Z: a rounded rectangle.
    int flutes = 0;       ///< Grooves from top to bottom, as on a pumpkin.
    float fluteDepth = 0; ///< As a share of the radius.
    float crease = 62;    ///< Turns of the profile sharper than this many degrees stay sharp.
};

/// Spins (radius, height) points about Y. List them from the bottom outwards and up, then back down any inside.
Shape Lathe(std::span<const Vec2> profile, const LatheOptions& options = {});

/// Stands on the origin, with rims rounded by `round`.
Shape Cylinder(float bottomRadius, float topRadius, float height, float round, const LatheOptions& options = {});

/// Centred on the origin.
Shape Ellipsoid(Vec3 radii, int sides = 12);

/// Centred on the origin and lying flat.
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);

/// A tube with round ends through points whose `w` is the radius there.
Shape Sweep(std::span<const Vec4> path, int sides = 6, bool closed = false);

/// An outline in XY, `depth` thick about z = 0, with edges bevelled by `round`. With no depth, one face towards +Z.
Shape Extrusion(std::span<const Vec2> outline, float depth, float round = 0);

/// Grows up from the origin and curls towards +Z by `curl` degrees. Seen from both sides.
Shape Leaf(float length, float width, float curl, int steps = 4);

/// A lumpy ball of leaves, centred on the origin.
Shape Foliage(Vec3 radii, int sides, uint32_t seed);

/// Hanging cloth with its hem on the origin. `gather` (-1 to 1) ties it back towards -X or +X. Seen from both sides.
Shape Drape(Vec2 size, int folds, float depth, float gather);

/// Puts `steps` points on a smooth curve in place of each of the given ones.
std::vector<Vec4> Spline(std::span<const Vec4> points, int steps, bool closed);

/// A place on a path and the way on from it.
struct Waypoint {
    Vec3 at;
    Vec3 ahead;
};

/// Places evenly round the closed loop that passes through the points on the curve that the game's `Spline` follows,
/// as near `every` apart as a whole number of them allows.
std::vector<Waypoint> AlongLoop(std::span<const Vec4> points, float every);

}
