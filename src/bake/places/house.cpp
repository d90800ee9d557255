/*
 * Builds the walls, floors and ceilings of a house plan as visible surfaces and colliders.
 * `BuildHouse` makes a zone for each room in the order of `house.rooms`, and only then adds
 * openings and flights, which name their rooms by index. A wall is worked out as rectangles in its
 * own plane, with plan coordinates along it and heights from the room's floor, and holes are cut
 * from these. `OuterWalls` does the same for the outside, as one shape without colliders.
 */
#include "bake/places/house.h"

#include "bake/places/objects.h"

namespace bake::inline places {
namespace {

constexpr float kSlabCollider = 0.2f;
/// An open side stops even a cat thrown high by a trampoline.
constexpr float kOpenSideHeight = 8;
/// How far into a room a doorway is kept clear.
constexpr float kDoorstep = 0.5f;

/// Walls run a little way into each other, or the sky would twinkle through their corner.
constexpr Vec2 kCornerLap{0.01f, 0};

// Each profile runs from bottom to top: first how far it stands out from the wall, then the height
// from the line it follows.
constexpr Vec2 kSkirting[] = {{0.02f, 0}, {0.02f, 0.09f}, {0.013f, 0.112f}, {0, 0.12f}};
constexpr Vec2 kDadoRail[] = {{0, -0.03f}, {0.02f, -0.018f}, {0.02f, 0.018f}, {0, 0.03f}};
constexpr Vec2 kCornice[] = {{0, -0.1f}, {0.016f, -0.085f}, {0.03f, -0.035f}, {0.075f, 0}};

Rect WallRect(const Bounds& box, const Side& side) {
    return {{box.min[side.along], 0}, {box.Size()[side.along], box.Size().y}};
}

std::vector<Rect> HolesIn(const HousePlan& house, const RoomPlan& room, const Side& side) {
    std::vector<Rect> holes;
    for (const Opening& opening : house.openings) {
        if (const auto hole = opening.In(room, side)) holes.push_back(*hole);
    }
    return holes;
}

void BuildWall(const HousePlan& house, const RoomPlan& room, const Side& side, Carpenter& carpenter) {
    const RoomStyle& style = room.style;
    const Plane plane = room.Wall(side);
    if (room.IsOpen(side)) {
        const Rect whole = WallRect(room.box, side);
        carpenter.Block("Edge", plane.Slab({whole.min, {whole.size.x, kOpenSideHeight}}, -kHalfWall, 0));
        return;
    }
    const Rect inside = WallRect(room.Inside(), side),
               whole = Between(inside.min - kCornerLap, inside.Max() + kCornerLap);
    const std::vector<Rect> holes = HolesIn(house, room, side);
    const auto mould = [&](std::span<const Vec2> profile, float height) {
        Plane raised = plane;
        raised.origin.y += height;
        // A strip only 0.01 high tells which holes cut the moulding: a door from the floor breaks
        // the skirting, a window with its sill at 0.75 does not.
        const Rect line{{whole.min.x, height}, {whole.size.x, 0.01f}};
        for (const Rect& run : Subtract(line, holes)) {
            carpenter.Fit(Moulding(raised, run.min.x, run.Max().x, profile), style.trim);
        }
    };

    carpenter.Cover(plane, Between({whole.min.x, style.panellingHeight}, whole.Max()), holes, style.wall);
    if (style.panellingHeight > 0) {
        carpenter.Cover(plane, {whole.min, {whole.size.x, style.panellingHeight}}, holes, style.panelling);
        mould(kDadoRail, style.panellingHeight);
    }
    mould(kSkirting, 0);
    mould(kCornice, whole.size.y);
    // Colliders reach out to the room's box, past the covered inner faces, and fill this room's
    // half of the wall's thickness.
    for (const Rect& piece : Subtract(WallRect(room.box, side), holes)) {
        carpenter.Block("Wall", plane.Slab(piece, -kHalfWall, 0));
    }
    for (const Rect& hole : holes) {
        if (hole.min.y < kDoorstep) carpenter.zone.passages.push_back(plane.Slab(hole, 0, kDoorstep));
    }
}

void BuildFloorAndCeiling(const HousePlan& house, size_t index, Carpenter& carpenter) {
    const RoomPlan& room = house.rooms[index];
    std::vector<Rect> wellsBelow, wellsAbove;
    for (const Flight& flight : house.flights) {
        // Stairs open the floor of the room above and the ceiling of the room below, so each room
        // looks for both.
        if (flight.upperRoom == index) wellsBelow.push_back(Flat(flight.box));
        if (flight.room == index) wellsAbove.push_back(Flat(flight.box));
    }
    const Plane floor{kUp * room.box.min.y, kRight, kForward, kUp};
    const Plane ceiling{kUp * room.box.max.y, kRight, kForward, -kUp};
    carpenter.Cover(floor, Flat(room.Inside()), wellsBelow, room.style.floor);
    for (const Rect& piece : Subtract(Flat(room.box), wellsBelow)) {
        carpenter.Tread("Floor", floor.Slab(piece, -kSlabCollider, 0));
    }
    if (room.underSky) return;
    carpenter.Cover(ceiling, Flat(room.Inside()), wellsAbove, room.style.ceiling);
    for (const Rect& piece : Subtract(Flat(room.box), wellsAbove)) {
        carpenter.Block("Ceiling", ceiling.Slab(piece, -kSlabCollider / 2, 0));
    }
}

}

Site BuildHouse(Sources& sources, const HousePlan& house) {
    Site site;
    for (size_t index = 0; index < house.rooms.size(); ++index) {
        const RoomPlan& room = house.rooms[index];
        // The carpenter works on the zone inside `site.zones`, which may move when the list grows,
        // so it must be done before the next zone is added.
        Carpenter carpenter(site.zones.emplace_back(Zone{room.node.Key(), room.box.min, room.Inside()}));
        carpenter.zone.things = room.node.Optional("things").As<std::vector<Node>>();
        carpenter.zone.objects.push_back(BoxObject("Room", "Room", room.Inside()));
        BuildFloorAndCeiling(house, index, carpenter);
        for (const Side& side : kSides) BuildWall(house, room, side, carpenter);
    }
    for (const Opening& opening : house.openings) BuildOpening(sources, house, opening, site);
    for (const Flight& flight : house.flights) BuildFlight(house, flight, site);
    return site;
}

Shape OuterWalls(const HousePlan& house) {
    Shape walls;
    for (const RoomPlan& room : house.rooms) {
        for (const Side& side : kSides) {
            if (room.IsOpen(side)) continue;
            Plane plane = room.Wall(side);
            // The inner face is `kHalfWall` inside the room's box, so this puts the sheet half of
            // `kHalfWall` outside it.
            plane.origin += side.outward * (1.5f * kHalfWall);
            plane.normal = side.outward;
            // Sideways, the sheets of two sides meet at their corner; up and down, 0.1 from each
            // storey closes the 0.2 between them.
            const Vec2 margin(kHalfWall / 2, kSlabCollider / 2);
            const Rect whole = WallRect(room.box, side);
            std::vector<Rect> holes = HolesIn(house, room, side);
            for (const RoomPlan& other : house.rooms) {
                // Where another room adjoins there is no outside, so its whole face is cut away.
                // The sheet lies outside its own room's box, which therefore does not cut it.
                if (!other.box.Overlaps(plane.Slab(whole, 0, 0))) continue;
                holes.push_back(WallRect(other.box, side));
                // Heights count from this room's floor: a neighbour whose floor is 0.5 higher
                // starts at 0.5.
                holes.back().min.y = other.box.min.y - room.box.min.y;
            }
            walls.Append(Sheet(plane, Between(whole.min - margin, whole.Max() + margin), holes, whole.size.x));
        }
    }
    return walls;
}

}
