/*
 * Builds a flight of stairs between two rooms, with its rails and the lining of the hole above it.
 * BuildFlight works with two carpenters: the steps, the lining and the sloping rails go into the
 * lower room's zone, the rails round the hole into the upper one's. A zone is found by the index
 * of its room, so the site must already hold the zones in the order of the plan's rooms.
 */
#include "bake/places/house.h"
#include "bake/places/objects.h"
#include "bake/props/builders.h"

namespace bake::inline places {
namespace {

constexpr float kTread = 0.035f;
constexpr float kNosing = 0.025f;
constexpr float kRailHeight = 0.85f;
constexpr float kRailRadius = 0.032f;
/// A rail stands this far from the edge that it guards; there is none that would be this near a wall.
constexpr float kRailInset = 0.06f;
constexpr float kNearWall = 0.15f;
constexpr float kBalusterGap = 0.17f;

Bounds Spanning(Vec3 a, Vec3 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

/// A handrail on balusters between two points of the floor, unless a wall is there.
void BuildRail(Vec3 from, Vec3 to, const RoomPlan& room, Carpenter& carpenter) {
    const Rect inside = Flat(room.Inside());
    // Only the middle of the rail is tested: if it is within 0.15 of a wall, or outside the room,
    // the whole rail is left out.
    if (!Between(inside.min + kNearWall, inside.Max() - kNearWall).Contains(Flat((from + to) / 2.0f))) return;
    const Vec3 up = kUp * kRailHeight;
    carpenter.Fit(Sweep(std::array{Vec4(from + up, kRailRadius), Vec4(to + up, kRailRadius)}, 8), room.style.timber);
    // A level rail 1 m long gives 5.88, so 6 gaps and 7 uprights 0.167 apart, the first and last
    // of them posts.
    const int gaps = static_cast<int>(std::ceil(glm::distance(Flat(from), Flat(to)) / kBalusterGap));
    // On a slope the feet follow a straight line through the middles of the treads, which is half
    // a rise too high just before each step. Sinking the uprights hides that; they are made longer
    // by as much, so their tops stay at the rail.
    const float sunk = from.y == to.y ? 0 : 0.2f;
    for (int i = 0; i <= gaps; ++i) {
        const Vec3 foot = Lerp(from, to, static_cast<float>(i) / gaps);
        const bool isPost = i % gaps == 0;
        const float radius = isPost ? 0.042f : 0.016f;
        carpenter.Fit(
            Cylinder(radius, radius, kRailHeight + sunk, 0, {.sides = isPost ? 8 : 5}).Move(foot - kUp * sunk),
            room.style.trim);
        if (isPost) carpenter.Fit(Ellipsoid(Vec3(0.06f), 8).Move(foot + up + kUp * 0.04f), room.style.timber);
        if (i == gaps) break;
        const Vec3 next = Lerp(from, to, (i + 1.0f) / gaps), thickness(kRailRadius, 0, kRailRadius);
        const Bounds span = Spanning(foot, next + up);
        // A slope is blocked gap by gap, since one box round all of it would also fill the space
        // over and under the rail.
        if (sunk > 0) carpenter.Block("Rail", {span.min - thickness, span.max + thickness});
    }
    const Bounds whole = Spanning(from, to + up);
    if (sunk == 0) carpenter.Block("Rail", {whole.min - kRailRadius, whole.max + kRailRadius});
}

/// Lines the hole between the ceiling and the floor above.
void BuildWell(const Flight& flight, const RoomPlan& lower, Carpenter& carpenter) {
    Bounds well = flight.box;
    well.min.y = lower.box.max.y;
    for (const Side& side : kSides) {
        Plane plane{.origin = kUp * well.min.y, .v = kUp, .normal = -side.outward};
        plane.origin[side.Across()] = side.EdgeOf(well);
        plane.u[side.along] = 1;
        carpenter.Cover(plane, {{well.min[side.along], 0}, {well.Size()[side.along], well.Size().y}}, {},
                        lower.style.trim);
    }
    carpenter.zone.objects.push_back(BoxObject("Portal", "Portal", well));
}

}

void BuildFlight(const HousePlan& house, const Flight& flight, Site& site) {
    const RoomPlan &lower = house.rooms[flight.room], &upper = house.rooms[flight.upperRoom];
    Carpenter below(site.zones[flight.room]), above(site.zones[flight.upperRoom]);
    const Vec3 ahead = flight.towards.outward, right = glm::cross(kUp, ahead), half = right * flight.width / 2.0f;
    const Vec3 going = ahead * Flight::kGoing, rise = kUp * flight.box.Size().y / static_cast<float>(flight.steps);
    for (float step = 0; step < flight.steps; ++step) {
        // A height of 3 in 15 steps makes a rise of 0.2: the first top is at 0.2, the last at 3,
        // level with the upper floor. `front` stays at the height of the foot, so each step is a
        // box down to the lower floor.
        const Vec3 front = flight.foot + going * step, back = front + going + rise * (step + 1);
        below.Board(Spanning(front - half, back + half - kUp * kTread), lower.style.trim, 0);
        below.Board(Spanning(back - going - ahead * kNosing - half - kUp * kTread, back + half), lower.style.timber,
                    0.012f);
        below.Tread("Step", Spanning(front - half, back + half));
    }
    BuildWell(flight, lower, below);

    // `landing` is straight above the foot; the head of the stairs is `landing + run`.
    const Vec3 run = going * static_cast<float>(flight.steps), landing = flight.foot + kUp * flight.box.Size().y;
    const Vec3 inner = half - right * kRailInset, outer = half + right * kRailInset,
               behind = landing - ahead * kRailInset;
    for (const float side : {-1.0f, 1.0f}) {
        BuildRail(flight.foot + going / 2.0f + rise + inner * side, landing + run - going / 2.0f + inner * side, lower,
                  below);
        BuildRail(behind + outer * side, landing + run + outer * side, upper, above);
    }
    // The hole is railed on three sides. The fourth, at the head of the stairs, stays open to walk
    // through.
    BuildRail(behind - outer, behind + outer, upper, above);
    below.zone.passages.push_back(Spanning(flight.foot - half - going * 2.0f, landing + run + half));
    above.zone.passages.push_back(Spanning(behind - outer, landing + run + going * 2.0f + outer + kUp));
}

}
