#include "engine/render/surface.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <unordered_map>

namespace engine::inline render {
namespace {

constexpr size_t kLargestCluster = 900;
/// Wider clusters are split even if they have few triangles, so that they can be told to belong to one room.
constexpr float kWidestCluster = 2.5f;
constexpr size_t kSmallestCluster = 48;
/// A surface no wider than this is a thing to be instanced, not a place.
constexpr float kWidestThing = 2;
constexpr float kFinestError = 0.001f;
/// How many metres of error a change of brightness from black to white counts as.
constexpr float kShadeRelief = 0.2f;
constexpr float kSteepestFloor = 0.6f;
/// A simplified level that keeps more than this share of the triangles drawn instead is not worth its memory.
constexpr float kLeastSaving = 0.9f;

float Widest(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return std::max({size.x, size.y, size.z});
}

std::vector<Vec3> SmoothNormals(const SurfaceData& data) {
    std::vector<Vec3> normals(data.positions.size());
    for (size_t i = 0; i < data.indices.size(); i += 3) {
        const uint32_t* corner = &data.indices[i];
        const Vec3 first = data.positions[corner[0]];
        const Vec3 face = glm::cross(data.positions[corner[1]] - first, data.positions[corner[2]] - first);
        for (int k = 0; k < 3; ++k) normals[corner[k]] += face;
    }
    for (Vec3& normal : normals) normal = normal == Vec3(0) ? kUp : glm::normalize(normal);
    return normals;
}

/// The simplifier sees only shape, so baked shade is shown to it as relief; else it would flatten a floor's shadows.
Vec3 WithRelief(const Surface& surface, uint32_t vertex) {
    const Vec3 position = surface.Data().positions[vertex];
    if (!surface.IsBaked()) return position;
    const Vec3 shade = surface.LightAt(vertex) * Vec3(surface.ColorAt(vertex));
    return position + surface.NormalAt(vertex) * std::sqrt(std::max(shade.g, 0.0f)) * kShadeRelief;
}

std::vector<uint32_t> Simplify(const Surface& surface, std::span<const uint32_t> indices, float error) {
    const SurfaceData& data = surface.Data();
    // The simplifier's time goes by the number of vertices, so it gets only the cluster's own.
    std::unordered_map<uint32_t, uint32_t> localOf;
    std::vector<uint32_t> originals;
    std::vector<uint32_t> local;
    std::vector<Vec3> points;
    for (const uint32_t index : indices) {
        const auto [entry, isNew] = localOf.try_emplace(index, originals.size());
        if (isNew) {
            originals.push_back(index);
            points.push_back(data.positions[index]);
        }
        local.push_back(entry->second);
    }
    // Vertices on a seam must stay in one place, or the seam would count as two borders.
    std::vector<uint32_t> welded(local.size());
    meshopt_generateShadowIndexBuffer(welded.data(), local.data(), local.size(), points.data(), points.size(),
                                      sizeof(Vec3), sizeof(Vec3));
    for (size_t i = 0; i < local.size(); ++i) points[local[i]] = WithRelief(surface, originals[welded[i]]);

    const float scale = meshopt_simplifyScale(&points[0].x, points.size(), sizeof(Vec3));
    std::vector<uint32_t> kept(local.size());
    kept.resize(meshopt_simplify(kept.data(), local.data(), local.size(), &points[0].x, points.size(), sizeof(Vec3), 0,
                                 error / std::max(scale, error), meshopt_SimplifyLockBorder, nullptr));
    for (uint32_t& index : kept) index = originals[index];
    return kept;
}

std::optional<FloorPoint> OnTriangle(const Surface& surface, const uint32_t* corner, Vec3 point) {
    const SurfaceData& data = surface.Data();
    const Vec3 a = data.positions[corner[0]];
    const Vec3 ab = data.positions[corner[1]] - a;
    const Vec3 ac = data.positions[corner[2]] - a;
    const float area = ab.z * ac.x - ab.x * ac.z;
    if (area <= 0) return {};
    const Vec3 offset = point - a;
    const float u = (offset.z * ac.x - offset.x * ac.z) / area;
    const float v = (ab.z * offset.x - ab.x * offset.z) / area;
    constexpr float kSlack = 1e-4f;
    if (u < -kSlack || v < -kSlack || u + v > 1 + kSlack) return {};

    FloorPoint floor{a + ab * u + ac * v, glm::normalize(glm::cross(ab, ac))};
    if (floor.normal.y < kSteepestFloor) return {};
    if (surface.IsBaked()) {
        floor.light =
            surface.LightAt(corner[0]) * (1 - u - v) + surface.LightAt(corner[1]) * u + surface.LightAt(corner[2]) * v;
    }
    return floor;
}

}

Surface::Surface(SurfaceData source) : data(std::move(source)) {
    if (data.normals.empty()) data.normals = SmoothNormals(data);
    std::ranges::transform(data.normals, std::back_inserter(normals), PackNormal);
    // No colours read as white, and a merged batch of furniture is mostly that: the surface lives as long as its
    // level, so it keeps none.
    if (!std::ranges::all_of(data.colors, [](const Vec4& color) { return color == Vec4(1); })) {
        std::ranges::transform(data.colors, std::back_inserter(colors), PackRoot);
    }
    for (const Vec3& shine : data.light) light.push_back(PackRoot(Vec4(shine / kBrightestLight, 1)));
    std::vector<Vec3>().swap(data.normals);
    std::vector<Vec4>().swap(data.colors);
    std::vector<Vec3>().swap(data.light);
    for (const Vec3& position : data.positions) bounds.Add(position);
}

std::span<const Surface::Cluster> Surface::Clusters() const {
    if (!clusters.empty() || data.indices.empty()) return clusters;
    if (!data.joints.empty() || (!IsBaked() && Widest(bounds) <= kWidestThing)) {
        clusters.push_back({.bounds = bounds, .first = 0, .count = data.indices.size()});
        return clusters;
    }
    std::vector<glm::uvec3> triangles;
    for (size_t i = 0; i < data.indices.size(); i += 3) {
        triangles.emplace_back(data.indices[i], data.indices[i + 1], data.indices[i + 2]);
    }
    Split(triangles, 0);
    for (size_t i = 0; i < triangles.size(); ++i) {
        for (int k = 0; k < 3; ++k) data.indices[3 * i + k] = triangles[i][k];
    }
    return clusters;
}

/// `first` is where the triangles begin in the surface's list, which they will be copied back into in this order.
void Surface::Split(std::span<glm::uvec3> triangles, size_t first) const {
    const auto centre = [&](const glm::uvec3& triangle) {
        return (data.positions[triangle.x] + data.positions[triangle.y] + data.positions[triangle.z]) / 3.0f;
    };
    Bounds centres;
    for (const glm::uvec3& triangle : triangles) centres.Add(centre(triangle));
    const float width = Widest(centres);
    if (triangles.size() > (width > kWidestCluster ? kSmallestCluster : kLargestCluster)) {
        const int axis = centres.Size().x == width ? 0 : (centres.Size().y == width ? 1 : 2);
        const float middle = centres.Center()[axis];
        const auto far = std::ranges::partition(triangles, [&](const auto& t) { return centre(t)[axis] < middle; });
        if (!far.empty() && far.size() < triangles.size()) {
            const size_t near = triangles.size() - far.size();
            Split(triangles.first(near), first);
            Split(triangles.last(far.size()), first + 3 * near);
            return;
        }
    }
    Cluster& cluster = clusters.emplace_back(Cluster{.first = first, .count = 3 * triangles.size()});
    for (const glm::uvec3& triangle : triangles) {
        for (int k = 0; k < 3; ++k) cluster.bounds.Add(data.positions[triangle[k]]);
    }
}

int Surface::LevelFor(float error) {
    return error < kFinestError ? 0 : std::min(std::ilogb(error / kFinestError), kDetailLevels - 2) + 1;
}

std::span<const uint32_t> Surface::Indices(const Cluster& cluster, int level) const {
    const auto real = std::span<const uint32_t>(data.indices).subspan(cluster.first, cluster.count);
    int8_t& drawn = cluster.drawn[level];
    if (drawn < 0) {
        // Compared with the nearest finer level that is already at hand, which is what would be drawn instead.
        int finer = level - 1;
        while (cluster.drawn[finer] < 0) --finer;
        const std::span<const uint32_t> instead = Indices(cluster, finer);
        std::vector<uint32_t> simplified = Simplify(*this, real, std::ldexp(kFinestError, level - 1));
        if (simplified.size() >= instead.size() * kLeastSaving) {
            drawn = cluster.drawn[finer];
        } else {
            cluster.levels[level] = std::move(simplified);
            drawn = static_cast<int8_t>(level);
        }
    }
    return drawn == 0 ? real : *cluster.levels[drawn];
}

std::optional<FloorPoint> Surface::FloorBelow(Vec3 point) const {
    const Bounds column{{point.x, -kInfinity, point.z}, point};
    if (!bounds.Overlaps(column)) return {};
    std::optional<FloorPoint> highest;
    for (const Cluster& cluster : Clusters()) {
        if (!cluster.bounds.Overlaps(column)) continue;
        const std::span<const uint32_t> indices = Indices(cluster, 0);
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto floor = OnTriangle(*this, &indices[i], point);
            if (!floor || floor->position.y > point.y) continue;
            if (!highest || floor->position.y > highest->position.y) highest = floor;
        }
    }
    return highest;
}

}
