/*
 * Fills one hole in a room's wall: a casing and a threshold for a way through, a leaf as well if
 * the door is shut, or a frame, glazing, sill and light source for a window. Pieces are placed by
 * a rectangle on the wall and a depth along its normal, where 0 is the face towards the room and
 * minus twice `kHalfWall` the far one. They go to the zone of the opening's room, while a window's
 * light goes to the site, so openings must be built before the light is baked.
 */
#include "bake/places/house.h"
#include "bake/places/objects.h"
#include "bake/props/builders.h"

namespace bake::inline places {
namespace {

constexpr float kCasing = 0.09f;
/// How far a frame stands out from the wall, and how far it laps into the hole to hide the wall's edge.
constexpr float kProud = 0.03f;
constexpr float kLap = 0.015f;
constexpr float kSillReach = 0.17f;
constexpr float kSillThickness = 0.05f;
constexpr float kPaneWidth = 0.55f;
constexpr float kGlazingBar = 0.035f;
constexpr Vec3 kDaylight{1.5f, 1.6f, 1.75f};
/// The window that gives exactly `kDaylight`, in square metres.
constexpr float kUsualWindow = 2.6f;

// Grows the rectangle on both sides of each axis, so its size gains twice `by`. A negative `by`
// shrinks it.
Rect Grown(const Rect& rect, Vec2 by) {
    return {rect.min - by, rect.size + 2.0f * by};
}

/// Builds one opening in the coordinates of its room's wall.
class Joiner {
public:
    // One index picks both the room and its zone, so the zones must already exist, in the order of
    // the rooms. The opening must have a hole in the side it names. `wall` and `hole` are made
    // from `room`, so the fields must keep their order.
    Joiner(Sources& sources, const HousePlan& house, const Opening& opening, Site& site)
        : sources(sources),
          site(site),
          opening(opening),
          room(house.rooms[opening.room]),
          wall(room.Wall(opening.side)),
          hole(*opening.In(room, opening.side)),
          carpenter(site.zones[opening.room]) {}

    void Build() {
        using enum Opening::Kind;
        if (opening.kind != ShutDoor) carpenter.zone.objects.push_back(BoxObject("Portal", "Portal", opening.box));
        if (opening.kind == Window) return BuildWindow();
        // An arch's radius stays `kLap` short of the casing's inner half width, which leaves a
        // little flat at the top. In a hole 1 m wide it is 0.5 - 0.03 = 0.47, against a half width
        // of 0.485.
        BuildCasing(opening.kind == Arch ? std::min(hole.size.x / 2 - 2 * kLap, 0.7f) : 0.04f);
        // Reaches from 2 cm under the foot of the hole to 8 mm above it.
        const Rect threshold{hole.min - Vec2(0, 0.02f), {hole.size.x, 0.028f}};
        carpenter.Board(wall.Slab(threshold, -2 * kHalfWall - kProud, kProud), room.style.timber, 0.006f);
        if (opening.kind == ShutDoor) BuildLeaf();
    }

private:
    /// One piece round three sides of the hole, whose upper corners it rounds by `radius`.
    void BuildCasing(float radius) {
        constexpr int kArcSteps = 7;
        const float half = hole.size.x / 2, top = hole.size.y;
        std::vector<Vec2> outline;
        // Goes from one foot over the top to the other, rounding both upper corners. `sense` is 1
        // from right to left and -1 for the way back, so the outer and the inner curve together
        // close one outline.
        const auto addArc = [&](float halfWidth, float height, float round, float sense) {
            // Depends on the casing's `radius` and not on `round`, so both curves get the same
            // number of points.
            const int steps = radius > kCasing ? kArcSteps : 2;
            outline.emplace_back(sense * halfWidth, 0);
            for (const int quarter : {0, 1}) {
                const Vec2 center(sense * (quarter == 0 ? 1 : -1) * (halfWidth - round), height - round);
                for (int step = 0; step <= steps; ++step) {
                    const float angle = kPi / 2 * (quarter + static_cast<float>(step) / steps);
                    outline.push_back(center + round * Vec2(sense * std::cos(angle), std::sin(angle)));
                }
            }
            outline.emplace_back(-sense * halfWidth, 0);
        };
        addArc(half + kCasing, top + kCasing, 0.03f, 1);
        addArc(half - kLap, top - kLap, radius, -1);
        // The outline is measured from the middle of the hole's foot, and the wall's middle plane
        // is the origin in depth, as the piece stands out by `kProud` on both faces.
        const Mat4 matrix =
            Compose(wall.At({hole.Center().x, hole.min.y}, -kHalfWall), LookRotation(wall.normal), Vec3(1));
        carpenter.Fit(Extrusion(outline, 2 * (kHalfWall + kProud), 0.012f).Transform(matrix), room.style.trim);
    }

    void BuildLeaf() {
        constexpr float kFace = -0.05f;
        Finish paint = room.style.trim;
        paint.color = PaletteColor(sources, opening.node.Get("color", Node("teal")));
        carpenter.Block("Door", wall.Slab(hole, -2 * kHalfWall, kFace));
        // Stops 4 cm behind the face, so it closes the back of the leaf without showing through
        // the panels, which start 3 cm behind it.
        carpenter.Board(wall.Slab(Grown(hole, Vec2(kProud, 0)), -2 * kHalfWall, kFace - 0.04f), paint, 0);
        // Shares of the hole's width and height: two columns from 0.15 to 0.45 and 0.55 to 0.85,
        // and two rows from 0.08 to 0.40 and 0.47 to 0.92.
        std::vector<Rect> panels;
        for (const float x : {0.15f, 0.55f}) {
            for (const Vec2& span : {Vec2(0.08f, 0.32f), Vec2(0.47f, 0.45f)}) {
                panels.push_back({hole.min + hole.size * Vec2(x, span.x), hole.size * Vec2(0.3f, span.y)});
            }
        }
        carpenter.Cover({wall.At({0, 0}, kFace), wall.u, wall.v, wall.normal}, hole, panels, paint);
        paint.color *= 1.25f;
        for (const Rect& panel : panels) {
            // Grown by 1 cm, so that each panel covers the edge of the gap left for it in the
            // face.
            carpenter.Board(wall.Slab(Grown(panel, Vec2(0.01f)), kFace - 0.03f, kFace + 0.016f), paint, 0.015f);
        }
        // The knob sits at 0.1 across and 0.44 up, beside the panels and level with the gap
        // between their rows.
        const Finish brass{FindSurface(sources, "metal"), PaletteColor(sources, "mustard")};
        carpenter.Fit(
            Ellipsoid(Vec3(0.04f), 10).Move(wall.At(hole.min + hole.size * Vec2(0.1f, 0.44f), kFace + 0.035f)), brass);
    }

    void BuildWindow() {
        const Finish& trim = room.style.trim;
        const Rect clear = Grown(hole, Vec2(-kLap));
        for (const Rect& board : Subtract(Between(hole.min - Vec2(kCasing, 0), hole.Max() + kCasing), {&clear, 1})) {
            // Subtracting leaves a strip below the clear part too, but it is only `kLap` high and
            // is dropped, since the sill goes there. The one on top is `kCasing` + `kLap` high and
            // stays.
            if (board.size.y > kCasing) carpenter.Board(wall.Slab(board, -2 * kHalfWall, kProud), trim);
        }
        // At least two panes, each as near to `kPaneWidth` as fits: a hole 1.5 m wide gives 2.7,
        // so 3.
        const int panes = std::max(2, static_cast<int>(std::round(hole.size.x / kPaneWidth)));
        const auto bar = [&](Vec2 center, Vec2 size, float depth) {
            carpenter.Board(wall.Slab({center - size / 2.0f, size}, -kHalfWall - 0.07f, -kHalfWall - depth), trim);
        };
        for (int i = 0; i <= panes; ++i) {
            // The outermost bars are three times as wide, as they are centred on the hole's edge
            // and half of each lies beyond it.
            const float width = kGlazingBar * (i % panes == 0 ? 3 : 1);
            bar({hole.min.x + hole.size.x * i / panes, hole.Center().y}, {width, hole.size.y}, 0.02f);
        }
        // The fronts of these bars lie 6 mm further back than those of the upright ones, so the
        // two never share a plane where they cross.
        for (int i = 0; i <= 2; ++i) {
            bar({hole.Center().x, hole.min.y + hole.size.y * i / 2}, {hole.size.x, kGlazingBar * (i == 1 ? 1 : 3)},
                0.026f);
        }
        carpenter.Block("Glass", wall.Slab(hole, -3 * kHalfWall, -kHalfWall - 0.02f));
        BuildSill();
        if (opening.node.Has("curtains")) HangCurtains();
        // The meter averages its rays whatever the window's size, so size must count here. The
        // root softens it: a quarter of the usual area gives half the light.
        const float strength = std::sqrt(hole.size.x * hole.size.y / kUsualWindow);
        // The source lies 2 cm or more in front of the bars and the glass, so they do not shade
        // it. Its normal must not be zero, or the meter would take it for a lamp.
        site.lights.push_back({wall.At(hole.Center(), -kHalfWall), kDaylight * strength, wall.u * hole.size.x * 0.9f,
                               wall.v * hole.size.y * 0.9f, wall.normal});
    }

    /// Deep enough for a cat to walk along.
    void BuildSill() {
        const Rect edge =
            Grown({hole.min + Vec2(0, 0.002f - kSillThickness), {hole.size.x, kSillThickness}}, {kCasing + 0.03f, 0});
        const Bounds sill = wall.Slab(edge, -2 * kHalfWall, kSillReach);
        carpenter.Board(sill, room.style.trim, 0.018f);
        carpenter.Block("Sill", sill);
        const Stand middle{wall.At({hole.Center().x, edge.Max().y}, (kSillReach - kHalfWall) / 2),
                           opening.side.BackTurn()};
        // `middle` lies halfway between the wall's middle plane and the sill's front, so the depth
        // is the sum of both distances, less a margin.
        const Top top{.size = Vec2(hole.size.x, kSillReach + kHalfWall) - 4 * kLap, .headroom = hole.size.y};
        // Two sills in one room need an `id` each, or the later replaces the earlier under the
        // same key.
        carpenter.zone.supports[opening.node.Get<std::string>("id", "sill")] = {middle, {top}};
    }

    void HangCurtains() {
        constexpr Vec2 kOverhang{0.3f, 0.2f};
        constexpr float kHem = 0.1f, kDrop = 0.12f;
        // Over a high sill there is usually a worktop or a bath.
        const float hem = hole.min.y > 0.9f ? hole.min.y - kDrop : kHem;
        Node curtains = Node::Map(
            {{"prop", opening.node["curtains"]},
             {"wall", opening.node["window"]},
             {"at", opening.node["at"]},
             {"up", hem},
             {"unchecked", true},
             {"with", Node::Map({{"w", hole.size.x + kOverhang.x}, {"h", hole.Max().y + kOverhang.y - hem}})}});
        curtains.SetWhere(opening.node.Where());
        carpenter.zone.things.insert(carpenter.zone.things.begin(), curtains);
    }

    Sources& sources;
    Site& site;
    const Opening& opening;
    const RoomPlan& room;
    Plane wall;
    Rect hole;
    Carpenter carpenter;
};

}

void BuildOpening(Sources& sources, const HousePlan& house, const Opening& opening, Site& site) {
    Joiner(sources, house, opening, site).Build();
}

}
