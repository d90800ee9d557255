/*
 * Searches the terrain's spots for a way to a goal, in the manner of A*. FindWay takes the lead
 * with the lowest estimate, ends if its spot meets a goal, and otherwise pushes leads for the
 * spots that its links reach more cheaply. The notes lie on the spots themselves, stamped with the
 * search's number, and Visit clears those of an earlier search. TraceBack then follows them from
 * the goal to the start.
 */
#include "tools/routes/way.h"

#include <queue>
#include <utility>

namespace tools::inline routes {
namespace {

/// Open ground has no end, so a search for what cannot be reached must have one.
constexpr size_t kMostSpots = 400'000;
/// What it costs to shove through something loose, in metres of walking.
constexpr float kClutterCost = 0.6f;

struct Lead {
    // Turned round, because a priority_queue has the greatest on top and the lowest estimate must
    // come first.
    bool operator<(const Lead& other) const { return estimate > other.estimate; }

    float estimate;
    Spot* spot;
};

Vec3 ToBox(const Bounds& box, Vec3 paws) {
    const Vec3 middle = paws + kUp * kCatRadius;
    return glm::clamp(middle, box.min, box.max) - middle;
}

float LeastDistance(std::span<const Goal> goals, Vec3 paws) {
    float least = kInfinity;
    for (const Goal& goal : goals) least = std::min(least, goal.DistanceFrom(paws));
    return least;
}

/// Readies a spot for this search, if it is the first time that the search comes to it.
Spot& Visit(Spot& spot, uint32_t search) {
    if (std::exchange(spot.search, search) != search) {
        spot.move = Move::Walk;
        spot.done = false;
        spot.cost = kInfinity;
        spot.from = nullptr;
    }
    return spot;
}

std::vector<Link> TraceBack(Spot* end) {
    std::vector<Link> links;
    for (Spot* spot = end; spot; spot = spot->from) links.push_back({spot, spot->move, 0});
    std::ranges::reverse(links);
    return links;
}

}

float Goal::DistanceFrom(Vec3 paws) const {
    return glm::length(ToBox(box, paws));
}

bool Goal::IsMetAt(Vec3 paws) const {
    constexpr float kSlack = 0.03f;
    const Vec3 gap = ToBox(box, paws);
    if (glm::length(gap) > reach || std::abs(gap.y) > kCatRadius) return false;
    const float across = glm::length(Flat(gap));
    // The ball stops where it touches the goal's own side, so that much is allowed for: at 0.5 m
    // across, 0.37 m free is enough.
    return across <= kCatRadius || Terrain::FreeLength(paws, paws + Flat(gap)) >= across - kCatRadius - kSlack;
}

std::optional<Way> FindWay(Terrain& terrain, Vec3 from, std::span<const Goal> goals) {
    Spot* start = terrain.Nearest(from);
    if (!start || goals.empty()) return std::nullopt;
    const uint32_t search = terrain.NewSearch();
    Visit(*start, search).cost = 0;
    std::priority_queue<Lead> leads;
    size_t visited = 1;
    for (leads.push({0, start}); !leads.empty() && visited < kMostSpots;) {
        Spot* spot = leads.top().spot;
        leads.pop();
        // A spot is pushed again when a cheaper way to it is found, so its older leads are skipped
        // here.
        if (std::exchange(spot->done, true)) continue;
        const auto met = std::ranges::find_if(goals, [&](const Goal& goal) { return goal.IsMetAt(spot->Paws()); });
        if (met != goals.end()) return Way{TraceBack(spot), static_cast<size_t>(met - goals.begin())};

        const float costHere = spot->cost + (Terrain::IsCluttered(spot->Paws()) ? kClutterCost : 0);
        for (const Link& link : terrain.Links(*spot)) {
            const float cost = costHere + link.cost + link.to->grudge;
            // Must come before Visit, which stamps the spot and so hides that it is new.
            if (link.to->search != search) ++visited;
            Spot& next = Visit(*link.to, search);
            if (next.done || cost >= next.cost) continue;
            next.cost = cost;
            next.from = spot;
            next.move = link.move;
            leads.push({cost + LeastDistance(goals, link.to->Paws()), link.to});
        }
    }
    return std::nullopt;
}

}
