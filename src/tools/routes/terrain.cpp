/*
 * Samples the scenery into columns of spots where the cat's ball can rest, and links those spots
 * by walks, drops and jumps. ColumnOf casts down through a cell the first time it is asked for,
 * and Keep stores what was found in blocks that do not move. Links looks up walks anew at each
 * call but casts for a spot's leaps once, and keeps them together in one deque. Forget drops all
 * of it, so pointers to spots must not outlive that call.
 */
#include "tools/routes/terrain.h"

#include <algorithm>
#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace tools::inline routes {
namespace {

// AddLeaps is called in this order and Links merges in it, so a spot's stored leaps can be read in
// one pass.
constexpr Int2 kHeadings[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr float kSky = 200;
/// From the paws to the middle of a ball that just clears the ground.
constexpr Vec3 kToMiddle{0, kCatRadius + 0.005f, 0};
// The upward part of a unit normal is the cosine of the slope, so ground up to 60 degrees steep
// will do.
constexpr float kLeastGroundNormal = 0.5f;
constexpr float kHighestStep = 0.2f;
constexpr float kHighestJump = 1.75f;
// Four cells straight are 0.4 m and within the longest leap; along a diagonal three are 0.42 m and
// four, at 0.57 m, are too far.
constexpr int kLongestLeapCells = 4;
constexpr float kLongestLeap = 0.45f;
constexpr float kLongestDrop = 0.3f;

// Costs, in metres of walking.
constexpr float kBesideEdgeCost = 0.12f;
constexpr float kDropCost = 0.4f;
constexpr float kJumpCost = 1.5f;
constexpr float kGapCost = 3;

bool IsLoose(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return body && !body->kinematic;
}

Filter Scenery() {
    LayerMask layers;
    for (const char* creatures : {"hrac", "Prey", "People"}) layers = layers.Without(Layer::Named(creatures));
    return {.layers = layers, .accept = [](const Collider& collider) { return !IsLoose(collider); }};
}

bool Fits(Vec3 paws) {
    return Use<Physics>().OverlapSphere(paws + kToMiddle, kCatRadius, Scenery()).empty();
}

/// Where the paws come to rest over a point of the ground; higher on a slope, or against a step.
std::optional<Vec3> Rest(Vec3 ground) {
    if (Fits(ground)) return ground;
    const Vec3 above = ground + kUp * kHighestStep;
    if (!Fits(above)) return std::nullopt;
    // The ball is let down from a step above, and how far it falls gives the height: over ground
    // at 1 m it starts at 1.2 m, and a fall of 0.15 m leaves the paws at 1.05 m.
    const auto hit = Use<Physics>().SphereCast(above + kToMiddle, kCatRadius, -kUp, kHighestStep, Scenery());
    if (!hit || hit->point.y > above.y) return std::nullopt;
    return above - kUp * hit->distance;
}

/// Whether the way up from one spot, across, and down to another is free.
bool CanLeap(Vec3 from, Vec3 to) {
    constexpr float kClearance = 0.03f;
    const float top = std::max(from.y, to.y) + kClearance;
    const Vec3 corners[] = {from, {from.x, top, from.z}, {to.x, top, to.z}, to};
    for (size_t i = 1; i < std::size(corners); ++i) {
        if (Terrain::FreeLength(corners[i - 1], corners[i]) < glm::distance(corners[i - 1], corners[i])) return false;
    }
    return true;
}

Int2 CellOf(Vec3 point) {
    return Int2(glm::round(Vec2(point.x, point.z) / kCell));
}

// Rounds down for negative cells too: cell -1 by 16 is in page -1, at 15 within it, where integer
// division would give page 0 and a place of -1.
Int2 FloorDivide(Int2 cell, int by) {
    return Int2(glm::floor(Vec2(cell) / static_cast<float>(by)));
}

/// Which of the headings a jump or drop goes along.
Int2 HeadingOf(const Spot& from, const Link& leap) {
    // A leap runs straight or diagonally, so the signs suffice: one by (-3, 3) has the heading
    // (-1, 1).
    return glm::sign(leap.to->Cell() - from.Cell());
}

}

float Terrain::FreeLength(Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    const auto hit = Use<Physics>().SphereCast(from + kToMiddle, kCatRadius, to - from, length, Scenery());
    return hit ? hit->distance : length;
}

bool Terrain::IsCluttered(Vec3 paws) {
    return !Use<Physics>().OverlapSphere(paws + kToMiddle, kCatRadius, {.accept = IsLoose}).empty();
}

std::span<Spot> Terrain::ColumnAt(Vec3 point) {
    return ColumnOf(CellOf(point));
}

void Terrain::Forget() {
    pages.clear();
    blocks.clear();
    leaps.clear();
}

std::span<Spot> Terrain::ColumnOf(Int2 cell) {
    const Int2 page = FloorDivide(cell, Page::kCells);
    const Int2 within = cell - page * Page::kCells;
    Column& column = pages[{page.x, page.y}].columns[static_cast<size_t>(within.y * Page::kCells + within.x)];
    if (!std::exchange(column.isSampled, true)) {
        std::vector<Spot> spots;
        const Vec3 sky(static_cast<float>(cell.x) * kCell, kSky, static_cast<float>(cell.y) * kCell);
        for (const Hit& hit : Use<Physics>().RaycastAll(sky, -kUp, 2 * kSky, Scenery())) {
            if (hit.normal.y < kLeastGroundNormal) continue;
            const auto paws = Rest({sky.x, hit.point.y, sky.z});
            // Needs the hits from the top down. After a spot at 1 m, ground at 0.9 m is dropped,
            // while 0.75 m is more than a step below and becomes a spot of its own.
            if (paws && (spots.empty() || spots.back().height - paws->y > kHighestStep))
                spots.emplace_back(cell, paws->y);
        }
        column = Keep(spots);
    }
    if (column.count == 0) return {};
    return {&blocks[column.first / kSpotsInBlock][column.first % kSpotsInBlock], column.count};
}

Terrain::Column Terrain::Keep(std::span<const Spot> spots) {
    static_assert(2 * kSky / kHighestStep < kSpotsInBlock);
    if (spots.empty()) return {.isSampled = true};
    if (blocks.empty() || kSpotsInBlock - blocks.back().size() < spots.size())
        blocks.emplace_back().reserve(kSpotsInBlock);
    // A block never grows past what it reserved, so its spots stay where they are.
    std::vector<Spot>& block = blocks.back();
    // Earlier blocks count in full even where their ends were left unused: with ten spots in the
    // second block, the next column starts at 4096 + 10 = 4106, which ColumnOf splits again.
    const auto first = static_cast<uint32_t>((blocks.size() - 1) * kSpotsInBlock + block.size());
    block.insert(block.end(), spots.begin(), spots.end());
    return {.first = first, .count = static_cast<uint16_t>(spots.size()), .isSampled = true};
}

Spot* Terrain::Nearest(Vec3 paws) {
    constexpr int kAround = 3;
    // A cat that stands on something loose is above its spot, but never below it.
    constexpr float kClimbWeight = 5;
    Spot* nearest = nullptr;
    float least = kInfinity;
    for (int x = -kAround; x <= kAround; ++x) {
        for (int z = -kAround; z <= kAround; ++z) {
            for (Spot& spot : ColumnOf(CellOf(paws) + Int2(x, z))) {
                // A spot 0.1 m straight above counts as 0.1 + 0.5 = 0.6, so one 0.5 m straight
                // below is preferred.
                const float climb = std::max(spot.Paws().y - paws.y, 0.0f);
                const float distance = glm::distance(spot.Paws(), paws) + climb * kClimbWeight;
                if (distance >= least) continue;
                least = distance;
                nearest = &spot;
            }
        }
    }
    return nearest;
}

Spot* Terrain::StepFrom(const Spot& spot, Int2 heading) {
    for (Spot& next : ColumnOf(spot.Cell() + heading)) {
        if (std::abs(next.Paws().y - spot.Paws().y) <= kHighestStep) return &next;
    }
    return nullptr;
}

std::vector<Link> Terrain::Links(Spot& spot) {
    std::array<Spot*, std::size(kHeadings)> steps{};
    std::ranges::transform(kHeadings, steps.begin(), [&](Int2 heading) { return StepFrom(spot, heading); });
    if (spot.firstLeap == Spot::kLeapsUnknown) {
        // Nothing else adds to the leaps until the count is taken, so this spot's lie in one run.
        spot.firstLeap = static_cast<uint32_t>(leaps.size());
        for (size_t i = 0; i < std::size(kHeadings); ++i) AddLeaps(spot, kHeadings[i], !steps[i]);
        spot.leapCount = static_cast<uint16_t>(leaps.size() - spot.firstLeap);
    }

    // Each heading's walk comes before its leaps: the order settles which of two ways that cost the same is taken.
    std::vector<Link> links;
    const bool besideEdge = std::ranges::find(steps, nullptr) != steps.end();
    const float toll = besideEdge ? kBesideEdgeCost : 0;
    size_t leap = spot.firstLeap;
    const size_t lastLeap = spot.firstLeap + spot.leapCount;
    for (size_t i = 0; i < std::size(kHeadings); ++i) {
        if (Spot* next = steps[i]) links.push_back({next, Move::Walk, glm::distance(spot.Paws(), next->Paws()) + toll});
        for (; leap < lastLeap && HeadingOf(spot, leaps[leap]) == kHeadings[i]; ++leap) links.push_back(leaps[leap]);
    }
    return links;
}

void Terrain::AddLeaps(Spot& spot, Int2 heading, bool atBrink) {
    for (int cells = 2; cells <= kLongestLeapCells; ++cells) {
        for (Spot& landing : ColumnOf(spot.Cell() + heading * cells)) {
            const float rise = landing.Paws().y - spot.Paws().y;
            const float length = glm::length(Flat(landing.Paws() - spot.Paws()));
            // A landing that is no more than a step higher, or is lower, is worth a leap just
            // where no walk leads that way.
            if (rise > kHighestJump || length > kLongestLeap || (rise <= kHighestStep && !atBrink)) continue;
            if (!CanLeap(spot.Paws(), landing.Paws())) continue;
            const bool drops = rise < -kHighestStep && length <= kLongestDrop + kCell / 10;
            // A fall of 1 m over 0.3 m costs 0.4 + 0.6 + 1 = 2 as a drop; over 0.4 m it is a jump,
            // at 3 + 0.8 + 1 = 4.8.
            const float effort = drops ? kDropCost : rise > kHighestStep ? kJumpCost : kGapCost;
            leaps.push_back({&landing, drops ? Move::Drop : Move::Jump, effort + 2 * length + std::abs(rise)});
        }
    }
}

}
