/*
 * Paints a list of strokes into a stencil with one byte for each texel of the map. For each
 * stroke, ReadRegion gives a signed distance to the painted region and Admit gives each vertex's
 * share; DrawStroke then combines the two at every texel's place on the resting body. Strokes
 * build on the stencil in order, so one that erases removes what earlier strokes laid and not what
 * follows.
 */
#include "bake/creatures/marking.h"

#include <functional>
#include <glm/gtc/noise.hpp>

namespace bake::inline creatures {
namespace {

/// A signed distance to the painted region, negative inside it.
using Region = std::function<float(Vec3)>;

// A stroke without soft still gets a narrow edge, which keeps the two limits of smoothstep apart.
constexpr float kCrispEdge = 0.0005f;
constexpr float kFar = 1e3f;

/// Three numbers from 0 to 1 that depend only on the cell.
Vec3 Scatter(glm::ivec3 cell) {
    // Unsigned arithmetic may wrap, so negative and large cells are fine. Keeping the top 16 bits
    // of the state gives a result below 1.
    uint32_t state = uint32_t(cell.x) * 73856093u ^ uint32_t(cell.y) * 19349663u ^ uint32_t(cell.z) * 83492791u;
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis) {
        state = (state ^ state >> 15) * 2246822519u + 374761393u;
        result[axis] = float(state >> 16) / 65536.0f;
    }
    return result;
}

/// Balls of about `radius`, one to each cell of a grid.
Region Spots(const Node& node) {
    node.AllowOnly({"every", "radius"});
    return [every = node["every"].As<float>(), radius = node["radius"].As<float>()](Vec3 point) {
        // Taking off half a cell picks the two nearest cells along each axis: at 2.3 cells these
        // are 1 and 2, at 2.7 they are 2 and 3.
        const glm::ivec3 first = glm::floor(point / every - 0.5f);
        float nearest = kFar;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::ivec3 cell = first + glm::ivec3(corner & 1, corner >> 1 & 1, corner >> 2);
            const Vec3 chance = Scatter(cell);
            // Centres keep to the middle 0.6 of their cell along each axis, and radii run from
            // 0.75 to 1.25 of the given one.
            const Vec3 centre = (Vec3(cell) + 0.2f + 0.6f * chance) * every;
            nearest = std::min(nearest, glm::distance(point, centre) - radius * (0.75f + 0.5f * chance.x));
        }
        return nearest;
    };
}

/// Shells around a point, which ring a tail or a leg that leads away from it.
Region Bands(const Node& node) {
    node.AllowOnly({"around", "from", "every", "width", "count"});
    return [around = node["around"].As<Vec3>(), from = node["from"].As<float>(), every = node["every"].As<float>(),
            width = node["width"].As<float>(), last = node["count"].As<float>() - 1](Vec3 point) {
        const float along = glm::distance(point, around) - from;
        // The rings are numbered from 0 to count - 1. With every 0.1, count 3 and width 0.04, a
        // point 0.23 along is nearest the ring at 0.2 and lies 0.01 outside it.
        return std::abs(along - std::clamp(std::round(along / every), 0.0f, last) * every) - width / 2;
    };
}

/// Shapes, or their shadow cast right through the body if the stroke is drawn `along` an axis.
Region Figure(const Node& node, float margin) {
    Vec3 keep{1};
    if (const Node* along = node.Find("along")) {
        const size_t axis = std::string_view("xyz").find(along->Text());
        if (axis > 2) along->Fail("a stroke is drawn along x, y or z");
        // Dropping this axis from the shapes and from the points asked about flattens both, so
        // depth along it no longer counts.
        keep[int(axis)] = 0;
    }
    Field field;
    Bounds bounds;
    for (int copy = 0; copy < node.Get("repeat", 1); ++copy) {
        const Vec3 shift = node.Get("step", Vec3(0)) * float(copy);
        for (Shape shape : ReadShapes(node)) {
            for (Vec3* end : {&shape.a, &shape.b}) {
                *end = (*end + shift) * keep;
                // The margin is the furthest distance that DrawStroke still looks at, so a point
                // outside the box is answered without measuring the shapes.
                bounds.Add(*end - shape.Reach() - margin);
                bounds.Add(*end + shape.Reach() + margin);
            }
            field.shapes.push_back(shape);
        }
    }
    return [=](Vec3 point) { return bounds.Contains(point * keep) ? field.Distance(point * keep) : kFar; };
}

Region ReadRegion(const Node& node, float margin) {
    if (node.Has("spots")) return Spots(node["spots"]);
    if (node.Has("bands")) return Bands(node["bands"]);
    if (node.Has("at") || node.Has("line")) return Figure(node, margin);
    // With no shape given the whole body is inside, and the part, the bones and the facing alone
    // limit the stroke.
    return [](Vec3) { return -kFar; };
}

/// How much of a stroke each vertex takes, by its part, its bones and the way it faces.
std::vector<float> Admit(const Node& node, const Anatomy& anatomy) {
    const auto part = std::ranges::find(anatomy.parts, node.Get<std::string>("part", "body"));
    if (part == anatomy.parts.end()) node["part"].Fail("there is no part '{}'", node["part"].Text());
    const std::vector<bool> bones = anatomy.skeleton.Flags(node.Optional("on"));
    const bool everyBone = !node.Has("on");
    std::vector<float> shares;
    for (const SurfaceVertex& vertex : anatomy.surface.vertices) {
        shares.push_back(vertex.part != part - anatomy.parts.begin() ? 0 : everyBone ? 1 : Hold(vertex.skin, bones));
    }
    return shares;
}

void DrawStroke(const Node& node, const Anatomy& anatomy, const TexelMap& map, Stencil& stencil) {
    node.AllowOnly({"at", "size", "line", "smooth", "squeeze", "turn", "along", "repeat", "step", "spots", "bands",
                    "part", "on", "facing", "mirror", "soft", "wobble", "erase"});
    const float soft = node.Get("soft", kCrispEdge);
    const Vec2 wobble = node.Get("wobble", Vec2(0));
    const Vec3 facing = node.Get("facing", Vec3(0));
    const bool mirror = node.Get("mirror", true), erase = node.Get("erase", false);
    const Region region = ReadRegion(node, soft + wobble.x);
    const std::vector<float> admitted = Admit(node, anatomy);

    for (size_t index = 0; index < map.texels.size(); ++index) {
        const Texel& texel = map.texels[index];
        const SurfaceTriangle& corners = anatomy.surface.triangles[texel.triangle];
        const float share =
            glm::dot(texel.shares, Vec3(admitted[corners[0]], admitted[corners[1]], admitted[corners[2]]));
        if (share <= 0) continue;
        // Texels at negative x ask about their mirror image, so a mirrored stroke is to be placed
        // at positive x.
        const bool flip = mirror && texel.position.x < 0;
        float distance = region(flip ? MirrorPoint(texel.position) : texel.position);
        if (distance > soft + wobble.x) continue;
        // The noise is taken at the texel's own place, not the mirrored one, so the two sides get
        // different edges. Deep inside it would not change the cover and is skipped.
        if (wobble.x > 0 && distance > -soft - wobble.x) distance += wobble.x * glm::perlin(texel.position / wobble.y);
        // Shares are mixed between the corners of a triangle, and the limits 0.35 and 0.65 narrow
        // that gradual change to a short fade.
        float cover = glm::smoothstep(-soft, soft, -distance) * glm::smoothstep(0.35f, 0.65f, share);
        if (facing != Vec3(0)) {
            cover *= glm::smoothstep(0.0f, 0.2f, glm::dot(facing, flip ? MirrorPoint(texel.normal) : texel.normal));
        }
        const float before = stencil[index];
        // Overlapping strokes keep the stronger cover and don't add up. Where 200 is there
        // already, a cover of 0.25 leaves 200 when drawn and 150 when erased.
        stencil[index] = uint8_t(std::lround(erase ? before * (1 - cover) : std::max(before, cover * 255)));
    }
}

}

Stencil DrawMarking(const Node& strokes, const Anatomy& anatomy, const TexelMap& map) {
    Stencil stencil(map.texels.size());
    for (const Node& stroke : strokes.RequireList()) DrawStroke(stroke, anatomy, map, stencil);
    return stencil;
}

}
