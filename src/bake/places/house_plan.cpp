/*
 * Reads a plan's rooms, openings and stairs and checks that they fit together. `HousePlan::Read`
 * takes two passes: the rooms first, each tested against those before it, then openings and
 * stairs, which have to find the rooms behind or above them. Rooms are referred to by index, so
 * their order must stay as read. `RoomPlan::Inside`, `RoomPlan::Wall` and `Opening::In` turn the
 * result into a room's clear space and into rectangles on a wall's plane. What does not fit fails
 * at the node that asked for it.
 */
#include "bake/places/house_plan.h"

#include "bake/props/prop.h"

namespace bake::inline places {
namespace {

constexpr float kUsualHeight = 2.7f;
constexpr float kSlab = 0.2f;
constexpr float kSteepestRise = 0.18f;
// Slack for rounding, so that boxes which merely share a face do not count as overlapping.
constexpr float kHair = 0.001f;

// The size and sill serve when an opening's node gives none of its own.
struct OpeningWord {
    std::string_view word;
    Opening::Kind kind;
    Vec2 size;
    float sill;
};

constexpr OpeningWord kOpeningWords[] = {{"door", Opening::Kind::Door, {1.1f, 2.1f}, 0},
                                         {"arch", Opening::Kind::Arch, {1.7f, 2.25f}, 0},
                                         {"window", Opening::Kind::Window, {1.6f, 1.45f}, 0.75f},
                                         {"shutDoor", Opening::Kind::ShutDoor, {1.05f, 2.1f}, 0}};

Bounds Shrunk(const Bounds& box, Vec3 by) {
    return {box.min + by, box.max - by};
}

// The slack lets a box that reaches exactly to the outer one's faces count as held.
bool Holds(const Bounds& outer, const Bounds& inner) {
    const Bounds core = Shrunk(inner, Vec3(kHair));
    return outer.Contains(core.min) && outer.Contains(core.max);
}

/// What a room does not say comes from its style, and what that does not say from the style "plain".
RoomStyle ReadStyle(Sources& sources, const Node& room) {
    const Node& styles = sources.Yaml("recipes/room_styles.yaml");
    const Node* named = styles.Find(room.Get<std::string>("style", "plain"));
    if (!named) room["style"].Fail("there is no such style in recipes/room_styles.yaml");
    const auto entry = [&](std::string_view key) -> const Node& {
        return room.Has(key) ? room[key] : named->Has(key) ? (*named)[key] : styles["plain"][key];
    };
    const auto finish = [&](std::string_view key) { return Finish::Read(sources, entry(key)); };
    return {finish("floor"),  finish("wall"),      finish("ceiling"),        finish("trim"),
            finish("timber"), finish("panelling"), entry("dado").As<float>()};
}

RoomPlan ReadRoom(Sources& sources, const Node& node, float storeyHeight) {
    node.AllowOnly({"at", "size", "storey", "height", "style", "floor", "wall", "ceiling", "trim", "timber",
                    "panelling", "dado", "openings", "stairs", "things", "sky", "open"});
    // Storeys are stacked by the place's height, not the room's own: with the usual 2.7, storey 1
    // starts at 2.7 + 0.2 = 2.9.
    const Vec3 corner = Raised(node["at"].As<Vec2>(), node.Get("storey", 0) * (storeyHeight + kSlab));
    const Vec3 size = Raised(node["size"].As<Vec2>(), node.Get("height", storeyHeight));
    if (std::min({size.x, size.y, size.z}) < 1) node.Fail("a room is at least a metre each way");
    RoomPlan room{node, {corner, corner + size}, ReadStyle(sources, node)};
    room.underSky = node.Get("sky", false);
    for (const Node& side : node.Optional("open").RequireList()) room.openSides.push_back(Side::Read(side).outward);
    if (!room.openSides.empty() && !room.underSky) node["open"].Fail("only a room under the sky has open sides");
    return room;
}

Opening ReadOpening(const Node& node, const HousePlan& house, size_t room) {
    node.AllowOnly({"door", "arch", "window", "shutDoor", "at", "size", "sill", "id", "curtains", "color"});
    const auto word = std::ranges::find_if(kOpeningWords, [&](const OpeningWord& each) { return node.Has(each.word); });
    if (word == std::end(kOpeningWords)) node.Fail("expected a door, an arch, a window or a shutDoor");
    const RoomPlan& plan = house.rooms[room];
    const Side side = Side::Read(node[word->word]);
    const Vec2 size = node.Get("size", word->size);

    // `at` runs from the room's lowest corner to the opening's middle: in a room that starts at 2,
    // a door 1.1 wide at 1.5 spans 2.95 to 4.05. The box is centred on the room's edge and reaches
    // `kHalfWall` to both sides, so it also enters a room behind.
    Vec3 foot = plan.box.min + kUp * node.Get("sill", word->sill), half(kHalfWall, 0, kHalfWall);
    foot[side.along] += node["at"].As<float>();
    foot[side.Across()] = side.EdgeOf(plan.box);
    half[side.along] = size.x / 2;
    const Opening opening{node, word->kind, room, side, {foot - half, foot + half + kUp * size.y}};

    int rooms = 0;
    for (const RoomPlan& other : house.rooms) {
        // A room behind has the same opening in its opposite wall.
        const auto hole = opening.In(other, &other == &plan ? side : Side{-side.outward, side.along});
        if (!hole) continue;
        const Bounds inside = other.Inside();
        // The walls round the corner take `kHalfWall` at each end, and no opening may cut into
        // them.
        if (hole->min.x < inside.min[side.along] || hole->Max().x > inside.max[side.along] || hole->min.y < -kHair ||
            hole->Max().y > inside.Size().y) {
            node.Fail("this does not fit in the wall of '{}'", other.node.Key());
        }
        ++rooms;
    }
    if (rooms == 0) node.Fail("this is beyond the end of its wall");
    const bool isWay = opening.kind == Opening::Kind::Door || opening.kind == Opening::Kind::Arch;
    if (isWay && rooms < 2 && !house.onLand) {
        node.Fail("there is no room behind this; a way out must be a shutDoor, unless the place has land");
    }
    // A door between two rooms belongs in the plan of one of them: given in both, it would overlap
    // itself here.
    for (const Opening& other : house.openings) {
        if (Shrunk(other.box, Vec3(kHair)).Overlaps(opening.box)) {
            node.Fail("this overlaps the opening on line {}", other.node.Where().line);
        }
    }
    return opening;
}

Flight ReadFlight(const Node& node, const HousePlan& house, size_t room) {
    node.AllowOnly({"at", "towards", "width"});
    const RoomPlan& lower = house.rooms[room];
    // For a room 2.7 high this is 2.9, which over 0.18 is 16.1, so there are 17 steps of about
    // 0.171 each.
    const float rise = lower.box.Size().y + kSlab;
    Flight flight{.room = room,
                  .foot = lower.box.min + Raised(node["at"].As<Vec2>()),
                  .towards = Side::Read(node["towards"]),
                  .width = node.Get("width", 1.1f),
                  .steps = static_cast<int>(std::ceil(rise / kSteepestRise))};
    const Vec3 half = glm::cross(kUp, flight.towards.outward) * flight.width / 2.0f;
    // Two opposite corners are enough to span the box, whichever way the stairs go.
    flight.box.Add(flight.foot - half);
    flight.box.Add(flight.foot + half + flight.towards.outward * (Flight::kGoing * flight.steps) + kUp * rise);

    // Tries a layer one metre tall over the stairs' whole ground: at the foot in the room itself,
    // at the top in whichever room holds all of it.
    const auto standsIn = [&](const RoomPlan& plan, float height) {
        const Rect ground = Flat(flight.box);
        return Holds(plan.Inside(), {Raised(ground.min, height), Raised(ground.Max(), height + 1)});
    };
    if (!standsIn(lower, flight.box.min.y))
        node.Fail("{:.2f} m of stairs do not fit here", Flight::kGoing * flight.steps);
    const auto upper = std::ranges::find_if(house.rooms, [&](auto& plan) { return standsIn(plan, flight.box.max.y); });
    if (upper == house.rooms.end()) node.Fail("no one room is above all of these stairs");
    flight.upperRoom = upper - house.rooms.begin();
    return flight;
}

}

Finish Finish::Read(Sources& sources, const Node& node) {
    if (!node.IsList() || node.Size() != 2) node.Fail("expected [surface, colour]");
    return {FindSurface(sources, node.At(0)), PaletteColor(sources, node.At(1))};
}

// The height stays whole; the walls take their half from the four sides alone.
Bounds RoomPlan::Inside() const {
    return Shrunk(box, {kHalfWall, 0, kHalfWall});
}

// `u` is a plan axis and the origin stays at 0 along it, so positions along the wall are plan
// coordinates.
Plane RoomPlan::Wall(const Side& side) const {
    Plane wall{.origin = kUp * box.min.y, .v = kUp, .normal = -side.outward};
    wall.origin[side.Across()] = side.EdgeOf(Inside());
    wall.u[side.along] = 1;
    return wall;
}

// Gives the hole as `Wall` measures it, or nothing when the opening is in another wall or beyond
// this room. With the floor at 2.9, a window whose sill is at 3.65 starts at 0.75.
std::optional<Rect> Opening::In(const RoomPlan& plan, const Side& wall) const {
    const bool inLine =
        wall.along == side.along && std::abs(wall.EdgeOf(plan.box) - box.Center()[side.Across()]) < kHair;
    if (!inLine || !Shrunk(plan.box, Vec3(kHair)).Overlaps(box)) return std::nullopt;
    return Rect{{box.min[side.along], box.min.y - plan.box.min.y}, {box.Size()[side.along], box.Size().y}};
}

HousePlan HousePlan::Read(Sources& sources, const Node& plan) {
    HousePlan house;
    // Set before the openings are read, since it decides whether a door may lead outside.
    house.onLand = plan.Has("land");
    for (const Node& node : plan.Optional("rooms").RequireMap()) {
        RoomPlan room = ReadRoom(sources, node, plan.Get("height", kUsualHeight));
        for (const RoomPlan& other : house.rooms) {
            if (Shrunk(other.box, Vec3(kHair)).Overlaps(room.box)) node.Fail("this overlaps '{}'", other.node.Key());
        }
        house.rooms.push_back(std::move(room));
    }
    for (size_t room = 0; room < house.rooms.size(); ++room) {
        const Node& node = house.rooms[room].node;
        for (const Node& opening : node.Optional("openings").RequireList()) {
            house.openings.push_back(ReadOpening(opening, house, room));
        }
        if (node.Has("stairs")) house.flights.push_back(ReadFlight(node["stairs"], house, room));
    }
    return house;
}

}
