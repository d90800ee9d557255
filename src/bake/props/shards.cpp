/*
 * Breaks the first part of a prop into pieces, one round each of a few corners picked far apart on
 * its surface. Batches are cut separately by the planes halfway between those corners, so one
 * piece can hold several materials. The result's parts begin with an empty one, and the pieces
 * follow from index 1.
 */
#include "bake/props/shards.h"

#include "bake/props/solids.h"

namespace bake::inline props {
namespace {

constexpr float kThickness = 0.004f;
constexpr float kRoughness = 0.02f;
constexpr float kPaleness = 0.15f;
constexpr Vec3 kBrokenClay{0.85f, 0.74f, 0.6f};

/// Points of the prop's surface that are as far from each other as can be.
std::vector<Vec3> Middles(const Prop& prop, int count) {
    Shape all;
    for (const Batch& batch : prop.parts[0].batches) all.Append(batch.shape);
    if (all.corners.empty()) return {};
    // Starts from the corner a third of the way through the list; each turn then adds the corner
    // whose nearest picked point is furthest away.
    std::vector<Vec3> middles{all.corners[all.corners.size() / 3].position};
    const auto clearance = [&](const Corner& corner) {
        float nearest = kInfinity;
        for (Vec3 middle : middles) nearest = std::min(nearest, glm::distance(middle, corner.position));
        return nearest;
    };
    while (std::ssize(middles) < count) middles.push_back(std::ranges::max(all.corners, {}, clearance).position);
    return middles;
}

/// What is nearer to `middle` than to any of the others, given a pale inner side.
Shape Shard(Shape shape, Vec3 middle, const std::vector<Vec3>& middles) {
    // `middles` holds `middle` too, which gives no direction to cut along and is passed over. For
    // middles at 0 and 2 along x the plane is at 1, and the half below it is kept.
    for (Vec3 other : middles) {
        const Vec3 normal = Normalized(other - middle);
        if (normal != Vec3(0)) shape = Split(shape, normal, glm::dot(normal, (other + middle) / 2.0f)).below;
    }
    shape.Simplify(kRoughness);
    const size_t outer = shape.corners.size();
    shape.AddBack(kThickness);
    for (Corner& corner : std::span(shape.corners).subspan(outer))
        corner.color = Lerp(corner.color, kBrokenClay, kPaleness);
    return shape;
}

}

Prop Shatter(const Prop& whole, int count) {
    Prop broken{
        .name = whole.name, .material = whole.material, .mass = whole.mass, .parts = {{}}, .bounds = whole.bounds};
    const std::vector<Vec3> middles = Middles(whole, count);
    for (Vec3 middle : middles) {
        PropPart part{.name = fmt::format("piece{}", broken.parts.size())};
        Shape all;
        for (const Batch& batch : whole.parts[0].batches) {
            Shape shard = Shard(batch.shape, middle, middles);
            all.Append(shard);
            if (!shard.indices.empty()) part.batches.push_back({batch.material, std::move(shard)});
        }
        // A middle left without triangles makes no part, so there can be fewer pieces than
        // `count`; the names still run on without gaps.
        if (part.batches.empty()) continue;
        part.pivot = all.Extent().Center();
        for (Batch& batch : part.batches) batch.shape.Move(-part.pivot);
        part.solids = {HullOf(all.Move(-part.pivot))};
        broken.parts.push_back(std::move(part));
    }
    return broken;
}

}
