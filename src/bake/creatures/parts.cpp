#include "bake/creatures/parts.h"

#include "bake/creatures/mesher.h"

namespace bake::inline creatures {
namespace {

/// Joins rings of `count` vertices each, laid one after another from the vertex `first` on, into a sleeve.
void JoinRings(Surface& surface, uint32_t first, uint32_t count) {
    for (uint32_t ring = first; ring + count < surface.vertices.size(); ring += count) {
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t next = (i + 1) % count;
            surface.AddQuad(ring + i, ring + count + i, ring + count + next, ring + next);
        }
    }
}

/// An oval lying on the body, raised in the middle: an eye, or an open mouth.
Surface BuildPatch(const Node& node, const Field& body) {
    constexpr uint32_t kSpokes = 24;
    node.AllowOnly({"at", "size", "facing", "rise", "lit"});
    const Vec3 centre = node["at"].As<Vec3>();
    const Vec2 size = node["size"].As<Vec2>();
    const Vec2 rise = node["rise"].As<Vec2>();
    const Quat frame = LookRotation(node.Get("facing", kForward));
    const Vec3 facing = frame * kForward;
    // One normal all over keeps an eye evenly bright.
    const Vec3 normal = glm::normalize(node.Get("lit", facing));

    Surface surface;
    const auto add = [&](Vec2 place, float height) {
        const Vec3 onBody = body.Drape(centre + frame * Vec3(place * size, 0), facing);
        surface.vertices.push_back({.position = onBody + facing * height, .normal = normal});
    };
    add(Vec2(0), rise.y);
    // The last ring is a skirt that sinks into the body, so that no gap shows from the side.
    for (Vec2 ring : {Vec2(0.5f, glm::mix(rise.x, rise.y, 0.78f)), Vec2(0.95f, rise.x), Vec2(1.02f, -rise.x)}) {
        for (uint32_t spoke = 0; spoke < kSpokes; ++spoke) {
            const float angle = 2 * kPi * float(spoke) / kSpokes;
            add(Vec2(std::cos(angle), std::sin(angle)) * ring.x, ring.y);
        }
    }
    for (uint32_t spoke = 0; spoke < kSpokes; ++spoke)
        surface.triangles.push_back({0, 1 + spoke, 1 + (spoke + 1) % kSpokes});
    JoinRings(surface, 1, kSpokes);
    return surface;
}

/// A thin line: a whisker or, with `drape`, a stroke that lies on the body.
Surface BuildTube(const Node& node, const Field& body) {
    node.AllowOnly({"line", "smooth", "drape", "sides"});
    const auto sides = uint32_t(std::max(node.Get("sides", 3), 3));
    std::vector<Vec4> points = ReadLine(node);
    if (node.Has("drape")) {
        const Vec3 facing = glm::normalize(node["drape"].As<Vec3>());
        for (Vec4& point : points) point = Vec4(body.Drape(point, facing) + facing * point.w * 0.3f, point.w);
    }
    Surface surface;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const Quat frame = LookRotation(-along, kForward);
        for (uint32_t side = 0; side < sides; ++side) {
            const float angle = 2 * kPi * float(side) / float(sides);
            const Vec3 outward = frame * Vec3(std::cos(angle), std::sin(angle), 0);
            surface.vertices.push_back({.position = Vec3(points[i]) + outward * points[i].w, .normal = outward});
        }
    }
    JoinRings(surface, 0, sides);
    return surface;
}

Surface BuildSolid(const Node& part) {
    Field field;
    for (const Node& entry : part["shapes"]) {
        for (const Shape& shape : ReadShapes(entry)) {
            field.shapes.push_back(shape);
            if (entry.Get("mirror", false)) field.shapes.push_back(shape.Mirrored());
        }
    }
    if (field.shapes.empty()) part.Fail("a solid needs a shape");
    return MeshField(field, part["cell"].As<float>(), part["triangles"].As<int>());
}

}

Surface BuildPart(const Node& part, const Field& body) {
    if (part.Has("patch")) return BuildPatch(part["patch"], body);
    if (part.Has("shapes")) return BuildSolid(part);
    Surface surface;
    for (const Node& tube : part["tubes"]) surface.Append(BuildTube(tube, body));
    return surface;
}

Surface Mirrored(Surface surface) {
    for (SurfaceVertex& vertex : surface.vertices) {
        vertex.position = MirrorPoint(vertex.position);
        vertex.normal = MirrorPoint(vertex.normal);
    }
    for (SurfaceTriangle& triangle : surface.triangles) std::swap(triangle[1], triangle[2]);
    return surface;
}

}
