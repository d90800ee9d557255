/*
 * Turns the entries of a plan into stands, one at a time and in order. An entry is either placed
 * by hand, on the floor, at a wall or on a support, or scattered by trying random spots until one
 * passes. Both ways end in `Take`, which records the footprints, the tops on offer and the
 * placement that later entries are tested against or stand on. Things placed by hand are taken
 * first and checked afterwards, while scattered ones are tested before they are taken.
 */
#include "bake/places/arranger.h"

namespace bake::inline places {
namespace {

/// Furniture stands clear of the skirting.
constexpr float kWallGap = 0.025f;
/// Footprints are boxes round rounded things, so those placed by hand may share a little.
constexpr float kForgiven = 0.02f;
constexpr float kClutterGap = 0.015f;
// For each single thing, not for the whole entry.
constexpr int kTries = 400;

// The offset is in the support's own frame, so it turns and scales with it.
Vec3 PointOn(const Support& support, const Top& top, Vec2 offset) {
    return TransformPoint(support.stand.Matrix(), top.center + Raised(offset));
}

/// Each entry draws its own numbers, so that adding one leaves the others where they were.
uint64_t SeedOf(const Node& thing, const std::string& zone, uint64_t seed) {
    // The text of the entry is part of the seed, so editing an entry shuffles that entry alone.
    // The sum may wrap round, which is well defined for unsigned numbers.
    for (const char letter : zone + thing.ToYaml()) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

}

void Arranger::Arrange(const Node& thing) {
    thing.RequireMap().Has("scatter") ? Scatter(thing) : PlaceByHand(thing);
}

void Arranger::PlaceByHand(const Node& thing) {
    if (!thing.Has("prop") && !thing.Has("name")) thing.Fail("expected a prop, a scatter, or the name of a marker");
    const Article* article = thing.Has("prop") ? &catalogue.Find(thing["prop"], thing.Optional("with")) : nullptr;
    Placed placement{thing, article};
    // With both `on` and `wall`, `on` wins.
    placement.stand = thing.Has("on")     ? OnSupport(thing, article)
                      : thing.Has("wall") ? AgainstWall(thing, article)
                                          : OnFloor(thing, article);
    // `up` and `turn` are added to what the stand already has, whereas `scale` is set here for the
    // first time; the helpers above must read it from the entry themselves.
    placement.stand.position.y += thing.Get("up", 0.0f);
    placement.stand.turn += thing.Get("turn", 0.0f);
    placement.stand.scale = thing.Get("scale", 1.0f);
    // It is taken even if at fault, so that one slip does not fail all that stands on it.
    Take(placement);
    if (article && !thing.Get("unchecked", false)) Check(placement);
}

Stand Arranger::OnFloor(const Node& thing, const Article* article) const {
    Vec3 position = zone.origin + Raised(thing["at"].As<Vec2>());
    // A loose thing may hang too, as a pot plant does from its hook, until something brings it down.
    if (article && article->HangsFromCeiling()) {
        // Such a prop lies below its own origin, so the origin goes to the ceiling.
        position.y = zone.space.max.y;
    } else if (article && (article->prop.IsLoose() || article->IsMat())) {
        position.y = FloorAt(position);
    }
    // Later lines win: the terrain overrides the heights above, and `level` overrides the terrain.
    if (zone.terrain) position.y = GroundUnder(position, article);
    // What stands in water or over a slope, such as a jetty, is set at a height of its own.
    if (thing.Has("level")) position.y = zone.origin.y + thing["level"].As<float>();
    return {position};
}

Stand Arranger::AgainstWall(const Node& thing, const Article* article) const {
    const Side side = Side::Read(thing["wall"]);
    float out = thing.Get("out", 0.0f);
    // Brings the back of the prop, not its origin, to the gap. With a back at z -0.3 and scale 1,
    // the origin stands 0.025 + 0.3 = 0.325 from the wall. What hangs on the wall has its back at
    // the origin and needs no shift.
    if (article && !article->HangsOnWall()) out += kWallGap - article->prop.bounds.min.z * thing.Get("scale", 1.0f);
    Vec3 position = zone.origin;
    position[side.along] += thing["at"].As<float>();
    position[side.Across()] = side.EdgeOf(zone.space);
    position -= side.outward * out;
    if (zone.terrain) position.y = GroundUnder(position, article);
    return {position, side.BackTurn()};
}

Stand Arranger::OnSupport(const Node& thing, const Article* article) const {
    const Support support = SupportOf(thing);
    // The highest top, unless `top` has already narrowed the list to one. `SupportOf` fails on an
    // empty list, so there is one to point to.
    const Top& top = *std::ranges::max_element(support.tops, {}, [](const Top& each) { return each.center.y; });
    const Vec2 offset = thing.Get("at", Vec2(0));
    if (article && !thing.Get("unchecked", false)) {
        // Only the origin of the thing is held to the top: one of 1.0 by 0.6 allows offsets up to
        // 0.5 and 0.3.
        if (glm::any(glm::greaterThan(glm::abs(offset), top.size / 2.0f))) {
            thing.Fail("this is over the edge of a top of {:.2f} by {:.2f}", top.size.x, top.size.y);
        }
        // Both sides are scaled, each by its own stand, to compare real heights.
        if (article->prop.bounds.max.y * thing.Get("scale", 1.0f) > top.headroom * support.stand.scale) {
            thing.Fail("there is only {:.2f} m of room above that top", top.headroom);
        }
    }
    return {PointOn(support, top, offset), support.stand.turn};
}

void Arranger::Check(const Placed& placement) const {
    const auto& [thing, article, stand] = placement;
    const bool hangs = thing.Has("wall") && article->HangsOnWall() && !thing.Has("out");
    // `up` is how a wall thing gets its height, so it is allowed there as long as `out` does not
    // pull it off the wall.
    if (thing.Get("up", 0.0f) != 0 && !hangs) thing.Fail("'{}' floats; stand it 'on' something", article->prop.name);

    // A sill reaches into the wall.
    const float slack = thing.Has("on") ? 0.12f : kForgiven;
    const Bounds space{zone.space.min - slack, zone.space.max + slack};
    // A prop without solids is still kept inside the zone by its bounds, but it is not tested for
    // overlaps.
    for (const Bounds& box : article->bulk.empty() ? std::vector{article->prop.bounds} : article->bulk) {
        const Footprint footprint(box, stand);
        const auto isInside = [&](Vec2 corner) { return space.Contains(Raised(corner, footprint.top)); };
        if (!std::ranges::all_of(footprint.corners, isInside))
            thing.Fail("'{}' sticks out of '{}'", article->prop.name, zone.name);
        const Placed* other = article->bulk.empty() ? nullptr : InTheWay(footprint, -kForgiven);
        // The first hit counts, and the boxes of this placement come last in `taken`. Finding
        // itself therefore means that nothing earlier is in the way.
        if (other && other != &placements.back()) {
            thing.Fail("'{}' overlaps '{}' of line {}", article->prop.name, other->article->prop.name,
                       other->thing.Where().line);
        }
    }
}

void Arranger::Scatter(const Node& thing) {
    const Node& names = thing["scatter"].RequireList();
    if (names.Size() == 0) names.Fail("there is nothing to scatter");
    const Support support = SupportOf(thing);
    Random random(SeedOf(thing, zone.name, seed));
    const int count = thing.Get("count", static_cast<int>(names.Size()));
    for (int i = 0; i < count; ++i) {
        // The names take turns: three names and a count of 5 give numbers 0, 1, 2, 0, 1.
        const Article& article = catalogue.Find(names.At(i % names.Size()));
        std::optional<Stand> stand;
        for (int attempt = 0; attempt < kTries && !stand; ++attempt) {
            stand = TrySpot(thing, support, article, thing.Get("spin", thing.Has("on") ? 35.0f : 180.0f), random);
        }
        if (!stand) thing.Fail("there is no room for number {} of {}, a '{}'", i + 1, count, article.prop.name);
        // The floor's support is flat at the zone's origin; the true height depends on the spot,
        // so it is set once that is found.
        if (!thing.Has("on"))
            stand->position.y = zone.terrain ? GroundUnder(stand->position, &article) : FloorAt(stand->position);
        Take({thing, &article, *stand});
    }
}

std::optional<Stand> Arranger::TrySpot(const Node& thing, const Support& support, const Article& article, float spin,
                                       Random& random) const {
    const Top& top = random.Pick(support.tops);
    // A fifth of the base may reach over the edge: a top 1.0 wide and a radius of 0.1 at scale 1
    // leave 0.5 - 0.08 = 0.42 to either side. The radius is divided by the support's scale because
    // the top is measured in the support's units. A negative range means that the thing is too big
    // for this top.
    const Vec2 range = top.size / 2.0f - article.baseRadius * 0.8f / support.stand.scale;
    const Vec2 offset = Vec2{random.Float(-1, 1), random.Float(-1, 1)} * range;
    const Stand stand{PointOn(support, top, offset), support.stand.turn + random.Float(-spin, spin)};
    if (range.x < 0 || range.y < 0 || article.prop.bounds.max.y > top.headroom * support.stand.scale)
        return std::nullopt;

    const Footprint footprint(article.prop.bounds, stand);
    const auto isInside = [&](Vec2 corner) { return Flat(zone.space).Contains(corner); };
    // A top whose corner lies outside the zone reaches into the wall, as a sill does, so things on
    // it are excused from staying inside.
    const bool onSill = !isInside(Flat(PointOn(support, top, -top.size / 2.0f)));
    if (!onSill && !std::ranges::all_of(footprint.corners, isInside)) return std::nullopt;
    const auto blocks = [&](const Bounds& passage) { return footprint.Touches({passage, {}}, 0); };
    if (InTheWay(footprint, kClutterGap) || std::ranges::any_of(zone.passages, blocks)) return std::nullopt;
    if (zone.terrain && !thing.Has("on") && !zone.terrain->IsOpen(Flat(stand.position), article.baseRadius))
        return std::nullopt;
    return stand;
}

Support Arranger::SupportOf(const Node& thing) const {
    if (!thing.Has("on")) {
        Rect area = Flat(zone.space);
        if (thing.Has("area")) {
            const Vec4 corners = thing["area"].As<Vec4>();
            // The corners count from the zone's origin: 1, 2, 4, 3 gives an area of 3 by 1 that
            // starts at (1, 2).
            area = {Flat(zone.origin) + Vec2(corners), Vec2(corners.z, corners.w) - Vec2(corners)};
        }
        // The stand is left at its default because the centre is already a place in the world.
        return {{}, {{Raised(area.Center(), zone.origin.y), area.size}}};
    }
    const auto found = zone.supports.find(thing["on"].Text());
    if (found == zone.supports.end()) thing["on"].Fail("nothing before this in '{}' has that id", zone.name);
    Support support = found->second;
    if (support.tops.empty()) thing["on"].Fail("nothing can stand on that");
    if (thing.Has("top")) {
        // A negative number wraps to a huge one and so fails the same test.
        const auto top = static_cast<size_t>(thing["top"].As<int>());
        if (top >= support.tops.size()) thing["top"].Fail("its tops are numbered 0 to {}", support.tops.size() - 1);
        support.tops = {support.tops[top]};
    }
    return support;
}

float Arranger::GroundUnder(Vec3 point, const Article* article) const {
    // On a slope what never moves stands on its lowest side and sinks a little into the ground; what is loose rests
    // on the highest, so that it starts asleep rather than being pushed out of the ground and rolling away.
    const bool isLoose = article && article->prop.IsLoose();
    // The ground is sampled at the centre and at four points round it. A marker has no reach and
    // samples its own point.
    const float reach = article ? article->baseRadius * 0.7f : 0;
    const auto at = [&](Vec2 offset) {
        return isLoose ? zone.terrain->SolidHeightAt(Flat(point) + offset)
                       : zone.terrain->HeightAt(Flat(point) + offset);
    };
    float height = at(Vec2(0));
    for (const Vec2& offset : {Vec2(reach, 0), Vec2(-reach, 0), Vec2(0, reach), Vec2(0, -reach)}) {
        const float there = at(offset);
        height = isLoose ? std::max(height, there) : std::min(height, there);
    }
    return height;
}

float Arranger::FloorAt(Vec3 point) const {
    float height = zone.terrain ? zone.terrain->HeightAt(Flat(point)) : zone.origin.y;
    for (const auto& [thing, article, stand] : placements) {
        // Only rugs laid straight on the floor count, and only those placed before this thing.
        if (!article || !article->IsMat() || thing.Has("on") || thing.Has("up")) continue;
        // Taken into the rug's own frame, so that a turned rug is tested along its own edges.
        const Vec3 local = TransformPoint(glm::inverse(stand.Matrix()), point);
        if (Flat(article->prop.bounds).Contains(Flat(local)))
            height = std::max(height, Footprint(article->prop.bounds, stand).top);
    }
    return height;
}

// A positive gap asks for room between the two, a negative one forgives that much overlap. The
// pointer goes stale when `Take` next grows `placements`.
const Placed* Arranger::InTheWay(const Footprint& footprint, float gap) const {
    const auto found =
        std::ranges::find_if(taken, [&](const Taken& each) { return each.footprint.Touches(footprint, gap); });
    return found == taken.end() ? nullptr : &placements[found->placement];
}

void Arranger::Take(Placed placement) {
    if (const Article* article = placement.article) {
        // A mat blocks nothing, so that furniture can stand on it.
        if (!article->IsMat()) {
            // This is the index that the placement gets at the end of the function, so nothing may
            // be added to `placements` in between.
            for (const Bounds& box : article->bulk) taken.push_back({{box, placement.stand}, placements.size()});
        }
        Support support{placement.stand, article->prop.tops};
        const Bounds& bounds = article->prop.bounds;
        // Loose things can be piled up.
        if (support.tops.empty() && article->prop.IsLoose()) support.tops = {{kUp * bounds.max.y, Flat(bounds.Size())}};
        // Without an `id` the prop's name serves, and a later thing of the same name replaces the
        // earlier one.
        zone.supports[placement.thing.Get("id", article->prop.name)] = std::move(support);
    }
    placements.push_back(std::move(placement));
}

}
