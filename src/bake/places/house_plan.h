#pragma once

#include "bake/places/compass.h"
#include "bake/places/sheet.h"
#include "bake/surfaces/surfaces.h"

namespace bake::inline places {

/// A room's rectangle runs along the middles of its walls, so this much of each wall is inside it.
inline constexpr float kHalfWall = 0.1f;

/// A surface in a colour.
struct Finish {
    /// From [surface, colour].
    static Finish Read(Sources& sources, const Node& node);

    Surface surface;
    Vec3 color{1};
};

struct RoomStyle {
    Finish floor;
    Finish wall;
    Finish ceiling;
    /// Skirting, rails and frames.
    Finish trim;
    /// Thresholds, treads and handrails.
    Finish timber;
    Finish panelling;
    /// Zero for none.
    float panellingHeight = 0;
};

struct RoomPlan {
    Node node;
    /// To the middles of its walls, and from floor to ceiling.
    Bounds box;
    RoomStyle style;
    /// A yard or a garden: it has no ceiling, and the sky shows above it.
    bool underSky = false;
    /// The sides that have no wall to see, only one to stop the cat, for a hedge or a fence to stand along.
    std::vector<Vec3> openSides;

    bool IsOpen(const Side& side) const { return std::ranges::find(openSides, side.outward) != openSides.end(); }

    Bounds Inside() const;
    /// The inner face of a wall, with heights from the floor.
    Plane Wall(const Side& side) const;
};

/// A hole in a wall. One room's plan has it, and it goes through to whatever is behind.
struct Opening {
    enum class Kind { Door, Arch, Window, ShutDoor };

    Node node;
    Kind kind;
    size_t room;
    Side side;
    /// The hole, through the whole wall.
    Bounds box;

    /// The hole in a wall's coordinates, if it is in that wall.
    std::optional<Rect> In(const RoomPlan& plan, const Side& wall) const;
};

/// A straight flight from one room to the room above.
struct Flight {
    static constexpr float kGoing = 0.26f;

    size_t room;
    size_t upperRoom;
    /// The middle of the first step's front, on the floor.
    Vec3 foot;
    Side towards;
    float width;
    int steps;
    /// All that it stands on, from floor to floor.
    Bounds box;
};

struct HousePlan {
    static HousePlan Read(Sources& sources, const Node& plan);

    std::vector<RoomPlan> rooms;
    std::vector<Opening> openings;
    std::vector<Flight> flights;
    /// Whether it stands on land, so that a door or an arch may lead out of doors.
    bool onLand = false;
};

}
