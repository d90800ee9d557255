/*
 * Turns paths and outlines into smooth curves, tubes and flat or thick plates. Spline and
 * AlongLoop both work on control points, the one giving points with radii and the other evenly
 * spaced places with directions. Sweep puts rings of corners round a path and stitches them.
 * Extrusion first puts its outline in anticlockwise order, on which both its outward normals and
 * the ear clipping of Fill depend.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/props/builders.h"

namespace bake::inline props {
namespace {

/// Outlines that turn by more than this (as a cosine) keep a sharp edge.
constexpr float kSharpTurn = 0.6f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsEar(std::span<const Vec2> outline, const std::vector<uint32_t>& left, size_t tip) {
    const Vec2 a = outline[left[(tip + left.size() - 1) % left.size()]];
    const Vec2 b = outline[left[tip]], c = outline[left[(tip + 1) % left.size()]];
    // Points are compared by position, not index, so where an outline touches itself the doubled
    // point does not spoil the ear. Others on the triangle's edge do.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](uint32_t index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

/// Fills an anticlockwise outline by clipping ears.
Shape Fill(std::span<const Vec2> outline) {
    Shape face;
    for (Vec2 point : outline) face.AddCorner({Vec3(point, 0), {0, 0, 1}});
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // If no ear is found, `tip` stops at the last point and that is clipped anyway, so the loop
    // always ends. Each turn takes one point away: 5 points make 3 triangles.
    while (left.size() >= 3) {
        size_t tip = 0;
        while (tip + 1 < left.size() && !IsEar(outline, left, tip)) ++tip;
        face.AddFacing(left[(tip + left.size() - 1) % left.size()], left[tip], left[(tip + 1) % left.size()]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return face;
}

std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> points(outline.begin(), outline.end());
    // A repeated point would make an edge without length, which has no direction to take a normal
    // from.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    float area = 0;
    // This is twice the signed area, of which only the sign is used: below zero means clockwise.
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

}

std::vector<Vec4> Spline(std::span<const Vec4> points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round; an open one repeats its end points, so the tangents there come
    // from the one span they have.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec4> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // Tangents are as long as the span itself, so unevenly spaced points do not overshoot.
        const auto tangent = [&](int k) {
            const float reach = glm::distance(at(k - 1), at(k)) + glm::distance(at(k), at(k + 1));
            // With even spacing this is half the way from the point before to the point after. The
            // distances take in `w` as well, so a change of radius counts as length.
            return (at(k + 1) - at(k - 1)) * glm::distance(at(i), at(i + 1)) / std::max(reach, 1e-6f);
        };
        for (int step = 0; step < steps; ++step) {
            // `t` never reaches 1, as the end of a span is the start of the next; an open curve
            // gets its last point below. Four points with 8 steps give 32 points closed and 25
            // open.
            const float t = static_cast<float>(step) / steps, s = 1 - t;
            curve.push_back(s * s * ((1 + 2 * t) * at(i) + t * tangent(i)) +
                            t * t * ((1 + 2 * s) * at(i + 1) - s * tangent(i + 1)));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

std::vector<Waypoint> AlongLoop(std::span<const Vec4> points, float every) {
    // Measured finely enough that the places are even to the millimetre.
    constexpr int kSteps = 64;
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return Vec3(points[(i % count + count) % count]); };
    std::vector<Vec3> curve;
    for (int i = 0; i < count; ++i) {
        for (int step = 0; step < kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps, t2 = t * t, t3 = t2 * t;
            const Vec3 before = at(i - 1), from = at(i), to = at(i + 1), after = at(i + 2);
            curve.push_back(0.5f *
                            (2.0f * from + (to - before) * t + (2.0f * before - 5.0f * from + 4.0f * to - after) * t2 +
                             (3.0f * from - before - 3.0f * to + after) * t3));
        }
    }
    // Back to the start, so that the last stretch of the loop is measured too.
    curve.push_back(curve.front());
    std::vector<float> lengths{0};
    for (size_t i = 1; i < curve.size(); ++i) lengths.push_back(lengths.back() + glm::distance(curve[i - 1], curve[i]));
    // A loop of 10 with `every` at 3 gets 3 places, 3.33 apart. A very short one still gets one.
    const int places = std::max(1, static_cast<int>(std::lround(lengths.back() / every)));
    std::vector<Waypoint> waypoints;
    size_t segment = 0;
    for (int place = 0; place < places; ++place) {
        const float distance = lengths.back() * place / places;
        while (lengths[segment + 1] < distance) ++segment;
        const float t = (distance - lengths[segment]) / std::max(lengths[segment + 1] - lengths[segment], 1e-6f);
        const Vec3 step = curve[segment + 1] - curve[segment];
        waypoints.push_back({glm::mix(curve[segment], curve[segment + 1], t), glm::normalize(step)});
    }
    return waypoints;
}

Shape Sweep(std::span<const Vec4> path, int sides, bool closed) {
    constexpr float kEndBulge = 0.6f;
    const int count = static_cast<int>(path.size());
    const auto at = [&](int i) { return Vec3(path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]); };
    const auto heading = [&](int from) {
        const Vec3 step = at(from + 1) - at(from);
        // Past the ends of an open path the step is zero, and it stays so instead of being
        // normalized. The first and last rings then take the direction of their only neighbour.
        return step == Vec3(0) ? step : glm::normalize(step);
    };
    Shape tube;
    // Any start will do that is not nearly parallel to the path, or nothing would be left of it
    // once the part along the path is taken off.
    Vec3 across = std::abs(heading(0).x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const auto addEnd = [&](int i, Vec3 outward) {
        // An end is a whole ring of corners in a single point, so that it stitches like any other
        // ring. It sticks out by 0.6 of the radius, which makes the tip look round.
        tube.corners.insert(tube.corners.end(), sides, {at(i) + outward * path[i].w * kEndBulge, outward});
    };
    if (!closed) addEnd(0, -heading(0));
    for (int i = 0; i < count + (closed ? 1 : 0); ++i) {
        const Vec3 forward = glm::normalize(heading(i - 1) + heading(i % count));
        // Carrying the direction over from ring to ring, and only squaring it to the path, keeps
        // the tube from twisting suddenly at a bend.
        across = glm::normalize(across - forward * glm::dot(across, forward));
        for (int side = 0; side < sides; ++side) {
            const float angle = glm::radians(360.0f * side / sides);
            const Vec3 out = across * std::cos(angle) + glm::cross(forward, across) * std::sin(angle);
            tube.AddCorner({at(i) + out * path[i % count].w, out});
        }
    }
    if (!closed) addEnd(count - 1, heading(count - 2));
    // A path of 2 points with 8 sides has 4 rings, two of them the ends. A closed path has its
    // first place twice instead.
    tube.Stitch(static_cast<int>(tube.corners.size()) / sides, sides, true);
    return tube;
}

Shape Extrusion(std::span<const Vec2> outline, float depth, float round) {
    const std::vector<Vec2> points = Anticlockwise(outline);
    if (depth <= 0) return Fill(points);

    round = std::min(round, depth / 2);
    const size_t count = points.size();
    const auto outward = [&](size_t from) {
        const Vec2 along = glm::normalize(points[(from + 1) % count] - points[from % count]);
        // To the right of the way along, which is outwards only for an anticlockwise outline.
        return Vec2(along.y, -along.x);
    };
    Shape solid;
    std::vector<Vec2> inset;
    int columns = 0;
    const auto addColumn = [&](Vec2 point, Vec2 inner, Vec2 normal) {
        if (round > 0) solid.AddCorner({Vec3(inner, depth / 2), {0, 0, 1}});
        solid.AddCorner({Vec3(point, depth / 2 - round), Vec3(normal, 0)});
        solid.AddCorner({Vec3(point, round - depth / 2), Vec3(normal, 0)});
        if (round > 0) solid.AddCorner({Vec3(inner, -depth / 2), {0, 0, -1}});
        ++columns;
    };
    // The first point comes round again to close the wall, but it goes into `inset` only once.
    // `count - 1` is added rather than 1 taken away, as the index is unsigned.
    for (size_t i = 0; i <= count; ++i) {
        const Vec2 point = points[i % count], before = outward(i + count - 1), after = outward(i);
        const Vec2 middle = glm::normalize(before + after);
        // Moves the bevel in by `round` from both edges: at a right angle the dot product is
        // 0.707, so the point moves 1.41 times `round` along the diagonal. The lower limit stops
        // sharp points from moving more than twice `round`.
        const Vec2 inner = point - middle * round / std::max(glm::dot(middle, after), 0.5f);
        if (i < count) inset.push_back(inner);
        // A sharp corner gets two columns in the same place, one for the normal of each edge. A
        // rectangle thus has 10 columns, with the first corner repeated.
        if (glm::dot(before, after) < kSharpTurn) {
            addColumn(point, inner, before);
            addColumn(point, inner, after);
        } else {
            addColumn(point, inner, middle);
        }
    }
    solid.Stitch(columns, round > 0 ? 4 : 2, false);
    // The caps are filled from the inset outline, so they meet the inner rim of the bevel, or the
    // wall itself when `round` is zero.
    solid.Append(Fill(inset).Move({0, 0, depth / 2}).AddBack(depth));
    return solid;
}

}
