/*
 * Makes boxes, cushions and pillows out of stitched grids or a lathed profile. GridBox gives a
 * plain box with separate corners for each face; BevelledBox uses it when there is no rounding,
 * and Cushion bends it into shape. Pillow stitches two bulging sheets of its own.
 */
#include <algorithm>
#include <cmath>

#include "bake/props/builders.h"

namespace bake::inline props {
namespace {

/// A box centred on the origin whose faces are grids with lines at `lines` (for each axis, from low to high).
Shape GridBox(const std::vector<float> (&lines)[3]) {
    Shape box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const bool high : {false, true}) {
            // The two axes swap between opposite faces so that `along` cross `across` points
            // outwards: Y and Z for +X, Z and Y for -X. Otherwise half the faces would be inside
            // out.
            const int along = (axis + (high ? 1 : 2)) % 3, across = (axis + (high ? 2 : 1)) % 3;
            Corner corner{.normal = Vec3(0)};
            corner.normal[axis] = high ? 1 : -1;
            corner.position[axis] = high ? lines[axis].back() : lines[axis].front();
            for (float row : lines[across]) {
                for (float column : lines[along]) {
                    corner.position[across] = row;
                    corner.position[along] = column;
                    box.AddCorner(corner);
                }
            }
            box.Stitch(static_cast<int>(lines[across].size()), static_cast<int>(lines[along].size()), false);
        }
    }
    return box;
}

}

Shape BevelledBox(Vec3 size, float round, int steps) {
    const Vec3 half = size / 2.0f;
    if (round <= 0) return GridBox({{-half.x, half.x}, {0, size.y}, {-half.z, half.z}});

    // More than half the shortest side would make the rounded edges overlap.
    round = std::min({round, half.x, half.y, half.z});
    std::vector<Vec2> profile;
    for (const bool top : {false, true}) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = glm::radians(90.0f * step / steps - (top ? 0 : 90));
            // One step gives (0, 0), (round, round), (round, height - round) and (0, height).
            profile.push_back(round * Vec2(std::cos(angle), std::sin(angle)) + Vec2(0, top ? size.y - round : round));
        }
    }
    // A capsule with its quadrants pulled apart, given the capsule's exact normals so that the faces are flat.
    Shape box =
        Lathe(profile, {.sides = 4 * steps, .spread = glm::max(Vec2(half.x, half.z) - round, 1e-5f), .crease = 180});
    const Vec3 inner = half - round, center(0, half.y, 0);
    for (Corner& corner : box.corners) {
        const Vec3 offset = corner.position - center;
        // What sticks out of the inner box gives the normal. For a unit cube with a round of 0.1,
        // the offset (0.5, 0.4, 0.4) leaves (0.1, 0, 0), so that corner faces straight along X.
        corner.normal = glm::normalize(offset - glm::clamp(offset, -inner, inner));
    }
    return box;
}

Shape Cushion(Vec3 size, float round, float puff) {
    const Vec3 half = size / 2.0f;
    round = std::min({round, half.x, half.y, half.z});
    const Vec3 inner = half - round;
    std::vector<float> lines[3];
    for (int axis = 0; axis < 3; ++axis) {
        const float edge = half[axis], flat = inner[axis];
        // When the flat part is short or gone, lines at its ends would nearly coincide, so they
        // are spread over the whole edge instead.
        if (flat < round * 0.6f) {
            lines[axis] = {-edge, -edge * 0.4f, edge * 0.4f, edge};
        } else {
            lines[axis] = {-edge, -flat, 0, flat, edge};
        }
    }
    Shape cushion = GridBox(lines);
    for (Corner& corner : cushion.corners) {
        const Vec3 core = glm::clamp(corner.position, -inner, inner);
        // `round` must be above zero: it is what keeps each grid point outside the inner box and
        // this length from being zero.
        const Vec3 outward = glm::normalize(corner.position - core);
        const Vec3 slack = 1.0f - (corner.position / half) * (corner.position / half);
        // On a face one slack is zero, so the largest product is that of the other two: 1 in the
        // middle and 0 along the edges, where neighbouring faces therefore still meet. The
        // underside swells too, to as much as `puff` below the origin.
        const float swell = std::max({slack.x * slack.y, slack.y * slack.z, slack.z * slack.x});
        corner.position = core + outward * (round + puff * swell) + Vec3(0, half.y, 0);
    }
    return cushion.SmoothNormals();
}

Shape Pillow(Vec3 size) {
    constexpr float kLines[] = {-1, -0.82f, -0.42f, 0, 0.42f, 0.82f, 1};
    constexpr float kPinch = 0.1f;
    Shape pillow;
    for (const float side : {1.0f, -1.0f}) {
        for (const float v : kLines) {
            for (const float u : kLines) {
                const float slackU = 1 - u * u, slackV = 1 - v * v;
                // Both sheets have no depth at the rim, so they meet there. The middle of each
                // edge is drawn in by a tenth while the corners stay put. Turning X along with Z
                // makes the back sheet face backwards.
                const Vec3 place(side * u * (1 - kPinch * slackV), 1 + v * (1 - kPinch * slackU),
                                 side * std::pow(slackU * slackV, 0.42f));
                pillow.AddCorner({place * size / 2.0f});
            }
        }
        pillow.Stitch(std::size(kLines), std::size(kLines), false);
    }
    return pillow.SmoothNormals();
}

}
