#include "engine/render/visibility.h"

namespace engine::inline render {
namespace {

/// The thickest wall between two rooms.
constexpr float kWall = 0.3f;
/// How far beyond its box the faces of a room may lie.
constexpr float kSkin = 0.03f;
/// So near to an opening, the near plane may already be through it.
constexpr float kInDoorway = 0.15f;

Bounds Grown(const Bounds& box, float margin) {
    return {box.min - margin, box.max + margin};
}

Vec3 Corner(const Bounds& box, int index) {
    return {index & 1 ? box.max.x : box.min.x, index & 2 ? box.max.y : box.min.y, index & 4 ? box.max.z : box.min.z};
}

/// The part of the screen that a box covers, as flat bounds.
Bounds OnScreen(const Bounds& box, const Mat4& viewProjection) {
    constexpr float kNearest = 0.001f;
    Bounds covered;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 from = viewProjection * Vec4(Corner(box, corner), 1);
        if (from.w < kNearest) continue;
        covered.Add(Vec3(Vec2(from) / from.w, 0));
        for (const int axis : {1, 2, 4}) {
            const Vec4 to = viewProjection * Vec4(Corner(box, corner ^ axis), 1);
            if (to.w >= kNearest) continue;
            covered.Add(Vec3(Vec2(glm::mix(from, to, (from.w - kNearest) / (from.w - to.w))) / kNearest, 0));
        }
    }
    return covered;
}

/// Flat bounds on the screen as a rectangle within the picture; all of it where they are empty.
Rect OnPicture(const Bounds& window) {
    if (window.IsEmpty()) return {{-1, -1}, {2, 2}};
    const Vec2 min = glm::max(Vec2(window.min), Vec2(-1));
    return {min, glm::max(glm::min(Vec2(window.max), Vec2(1)) - min, Vec2(0))};
}

/// An opening, by the rooms on its two sides and the part of the screen that it covers.
struct Link {
    size_t rooms[2];
    Bounds window;
};

size_t RoomAt(std::span<const Bounds> rooms, Vec3 point) {
    return std::ranges::find_if(rooms, [&](const Bounds& room) { return room.Contains(point); }) - rooms.begin();
}

Link LinkOf(const Bounds& portal, std::span<const Bounds> rooms, const Bounds& window) {
    const Vec3 size = portal.Size();
    const int thinnest = size.x <= size.y && size.x <= size.z ? 0 : (size.y <= size.z ? 1 : 2);
    Vec3 across(0);
    across[thinnest] = size[thinnest] / 2 + kWall;
    return {{RoomAt(rooms, portal.Center() - across), RoomAt(rooms, portal.Center() + across)}, window};
}

/// Widens a room's window on the screen, and then those of the rooms that are seen through it.
void Spread(size_t room, const Bounds& window, std::span<const Link> links, std::vector<Bounds>& windows) {
    if (window.min.x >= window.max.x || window.min.y >= window.max.y) return;
    Bounds& known = windows[room];
    if (!known.IsEmpty() && known.Contains(window.min) && known.Contains(window.max)) return;
    known.Add(window);
    for (const Link& link : links) {
        const Bounds narrowed{glm::max(window.min, link.window.min), glm::min(window.max, link.window.max)};
        if (link.rooms[0] == room) Spread(link.rooms[1], narrowed, links, windows);
        if (link.rooms[1] == room) Spread(link.rooms[0], narrowed, links, windows);
    }
}

}

Visibility::Visibility(const Mat4& viewProjection, Vec3 eye, std::span<const Bounds> rooms,
                       std::span<const Bounds> portals)
    : whole(viewProjection) {
    const Bounds screen{{-1, -1, 0}, {1, 1, 0}};
    std::vector<Link> links;
    for (const Bounds& portal : portals) {
        const bool inDoorway = Grown(portal, kInDoorway).Contains(eye);
        links.push_back(LinkOf(portal, rooms, inDoorway ? screen : OnScreen(portal, viewProjection)));
    }
    std::vector<Bounds> windows(rooms.size() + 1);
    const size_t start = RoomAt(rooms, eye);
    Spread(start, screen, links, windows);
    for (size_t room = 0; room < rooms.size(); ++room) {
        interiors.push_back(Grown(rooms[room], kSkin));
        // Within a wall, the camera may look into the room on either side.
        if (start == rooms.size() && Grown(rooms[room], kWall).Contains(eye)) Spread(room, screen, links, windows);
    }

    for (size_t room = 0; room < windows.size(); ++room) {
        if (windows[room].IsEmpty()) continue;
        const Frustum frustum(viewProjection, {Vec2(windows[room].min), Vec2(windows[room].Size())});
        if (room == rooms.size()) {
            outdoors = frustum;
            outdoorsWindow = windows[room];
        } else {
            seen.push_back({Grown(rooms[room], kSkin), frustum, windows[room]});
        }
    }
    for (const Bounds& portal : portals) {
        const Link link = LinkOf(portal, rooms, {});
        const bool shows = !windows[link.rooms[0]].IsEmpty() && !windows[link.rooms[1]].IsEmpty();
        if (shows) seen.push_back({Grown(portal, kSkin), whole, screen});
    }
}

Rect Visibility::OutdoorsWindow() const {
    return OnPicture(outdoorsWindow);
}

Rect Visibility::Window(const Bounds& box) const {
    Bounds window;
    for (const SeenRoom& room : seen) {
        if (room.box.Overlaps(box) && room.frustum.Touches(box)) window.Add(room.window);
    }
    const auto holds = [&](const Bounds& room) { return room.Contains(box.min) && room.Contains(box.max); };
    if (outdoors && std::ranges::none_of(interiors, holds) && outdoors->Touches(box)) window.Add(outdoorsWindow);
    return OnPicture(window);
}

bool Visibility::Sees(const Bounds& box) const {
    if (!whole.Touches(box)) return false;
    for (const SeenRoom& room : seen) {
        if (room.box.Overlaps(box) && room.frustum.Touches(box)) return true;
    }
    const auto holds = [&](const Bounds& room) { return room.Contains(box.min) && room.Contains(box.max); };
    return outdoors && std::ranges::none_of(interiors, holds) && outdoors->Touches(box);
}

}
