#include "bake/places/light_baker.h"

#include <unordered_map>
#include <utility>

#include "bake/places/hidden_faces.h"

namespace bake::inline places {
namespace {

/// When an edge is worth cutting in two.
struct Fineness {
    float shortest;
    /// How far apart the light along an edge is measured.
    float longest;
    /// By how much the light at its middle may differ from that of its ends.
    float tolerance;
};

/// Floors and walls fill the screen, and an even colour shows every flaw.
constexpr Fineness kShellFineness{0.1f, 0.7f, 0.026f};
constexpr Fineness kThingFineness{0.16f, 0.9f, 0.07f};
constexpr Fineness kGroundFineness{0.3f, 3, 0.04f};
constexpr int kMostRounds = 5;
/// How far inside its faces a corner on their border is measured, so as not to be in the next wall or its skirting.
constexpr float kInset = 0.045f;
constexpr uint32_t kUncut = ~0u;

class FixtureLighter {
public:
    FixtureLighter(Fixture& fixture, const LightMeter& meter)
        : shape(fixture.shape),
          light(fixture.light),
          meter(meter),
          fineness(fixture.isGround  ? kGroundFineness
                   : fixture.isShell ? kShellFineness
                                     : kThingFineness) {
        PlaceProbes(fixture.isShell);
        for (size_t i = 0; i < probes.size(); ++i) light.push_back(meter.At(probes[i], shape.corners[i].normal));
    }

    /// Returns whether it cut anything.
    bool Refine() {
        const std::vector<uint32_t> before = std::exchange(shape.indices, {});
        for (size_t i = 0; i < before.size(); i += 3) Cut({before[i], before[i + 1], before[i + 2]});
        return shape.indices.size() > before.size();
    }

private:
    using Triangle = std::array<uint32_t, 3>;

    void PlaceProbes(bool isShell) {
        for (const Corner& corner : shape.corners) probes.push_back(corner.position);
        if (!isShell) return;
        // Each face pulls its corners inwards; round a corner that is not on a border, the pulls cancel.
        std::vector<Vec3> pulls(probes.size(), Vec3(0));
        for (size_t first = 0; first < shape.indices.size(); first += 3) {
            for (size_t k = 0; k < 3; ++k) {
                const auto at = [&](size_t step) { return shape.indices[first + (k + step) % 3]; };
                pulls[at(0)] += glm::cross(shape.corners[at(0)].normal, Normalized(probes[at(1)] - probes[at(0)]) -
                                                                            Normalized(probes[at(2)] - probes[at(0)]));
            }
        }
        for (size_t i = 0; i < probes.size(); ++i) {
            if (glm::length(pulls[i]) > 0.5f) probes[i] += glm::normalize(pulls[i]) * kInset;
        }
    }

    /// The new corner in the middle of an edge, if it needs one. Both faces on an edge get the same answer.
    uint32_t Middle(uint32_t a, uint32_t b) {
        const Corner from = shape.corners[a], to = shape.corners[b];
        const float length = glm::distance(from.position, to.position);
        if (length < fineness.shortest) return kUncut;
        const auto [entry, isNew] = middles.try_emplace(uint64_t{std::min(a, b)} << 32 | std::max(a, b), kUncut);
        if (!isNew) return entry->second;

        const Vec3 probe = (probes[a] + probes[b]) / 2.0f, sum = Normalized(from.normal + to.normal);
        const Vec3 normal = sum == Vec3(0) ? from.normal : sum;
        const Vec3 measured = meter.At(probe, normal);
        // A flaw shows less the smaller it is.
        const float allowed = fineness.tolerance * std::max(1.0f, 2 * fineness.shortest / length);
        const float error = std::abs(measured.g - (light[a].g + light[b].g) / 2);
        if (error < allowed && IsEvenAlong(a, b, normal, allowed)) return kUncut;
        probes.push_back(probe);
        light.push_back(measured);
        return entry->second = shape.AddCorner({(from.position + to.position) / 2.0f, normal, (from.uv + to.uv) / 2.0f,
                                                (from.color + to.color) / 2.0f});
    }

    /// Whether the light along an edge keeps to a straight line between its ends, measured every `longest`, so that a
    /// shadow that falls between an end and the middle is not missed. A long wall or a tower in even light is then left
    /// whole rather than cut for its length alone.
    bool IsEvenAlong(uint32_t a, uint32_t b, Vec3 normal, float allowed) const {
        const float length = Length(a, b);
        const int pieces = static_cast<int>(std::ceil(length / fineness.longest));
        for (int piece = 1; piece < pieces; ++piece) {
            // The middle is measured already.
            if (2 * piece == pieces) continue;
            const float along = static_cast<float>(piece) / static_cast<float>(pieces);
            const Vec3 measured = meter.At(Lerp(probes[a], probes[b], along), normal);
            if (std::abs(measured.g - Lerp(light[a].g, light[b].g, along)) >= allowed) return false;
        }
        return true;
    }

    float Length(uint32_t a, uint32_t b) const {
        return glm::distance(shape.corners[a].position, shape.corners[b].position);
    }

    void Cut(Triangle corners) {
        Triangle cuts;
        for (int k = 0; k < 3; ++k) cuts[k] = Middle(corners[k], corners[(k + 1) % 3]);
        Divide(corners, cuts);
    }

    /// Halves a triangle at the longest of its edges that have a cut, and its halves likewise. `cuts[k]` follows corner
    /// k.
    void Divide(Triangle corners, Triangle cuts) {
        int edge = -1;
        float longest = 0;
        for (int k = 0; k < 3; ++k) {
            const float length = cuts[k] == kUncut ? 0 : Length(corners[k], corners[(k + 1) % 3]);
            if (length > longest) std::tie(edge, longest) = std::pair(k, length);
        }
        if (edge < 0) {
            shape.indices.insert(shape.indices.end(), corners.begin(), corners.end());
            return;
        }
        const int next = (edge + 1) % 3, apex = (edge + 2) % 3;
        Divide({corners[edge], cuts[edge], corners[apex]}, {kUncut, kUncut, cuts[apex]});
        Divide({cuts[edge], corners[next], corners[apex]}, {kUncut, cuts[next], kUncut});
    }

    Shape& shape;
    std::vector<Vec3>& light;
    const LightMeter& meter;
    Fineness fineness;
    /// Where each corner's light is measured.
    std::vector<Vec3> probes;
    std::unordered_map<uint64_t, uint32_t> middles;
};

}

void BakeLight(Site& site, const Ambience& ambience) {
    const Tracer tracer(site);
    const LightMeter meter(tracer, ambience, site.lights);
    for (Zone& zone : site.zones) {
        for (Fixture& fixture : zone.fixtures) {
            if (fixture.IsSolid() && !fixture.isShell) DropHiddenFaces(fixture.shape, tracer);
            FixtureLighter lighter(fixture, meter);
            for (int round = 0; round < kMostRounds && !fixture.Glows(); ++round) {
                if (!lighter.Refine()) break;
            }
        }
    }
}

}
