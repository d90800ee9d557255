/*
 * Places each zone's things and turns every placement into fixtures, an object, a light or several
 * of these. `Furnish` runs an arranger per zone over one shared catalogue, then hands what it
 * placed to `Install`. There a prop goes one of three ways: merged into the zone's fixtures,
 * copied by naming its template, or left to the thing's own templates when they hold it already.
 * Lamplight, further templates and remaining keys are added whichever way it went. Faults in
 * arranging are gathered over all zones and thrown together at the end.
 */
#include "bake/places/furnishing.h"

#include "bake/places/arranger.h"
#include "bake/places/objects.h"
#include "bake/props/templates.h"

namespace bake::inline places {
namespace {

constexpr Vec3 kLamplight{0.24f, 0.11f, 0.03f};

/// A thing's other keys are its object's.
constexpr std::string_view kPlanKeys[] = {"prop", "with",  "id",       "at",        "wall",     "out",   "up",
                                          "on",   "top",   "turn",     "scale",     "scatter",  "count", "area",
                                          "spin", "light", "separate", "unchecked", "template", "level"};

bool IsMerged(const Placed& placement) {
    const Prop& prop = placement.article->prop;
    const bool behaves = std::ranges::any_of(prop.parts, [](const PropPart& part) { return !part.object.IsNull(); });
    // Only by its name could anything reach a part to move it.
    const bool hasPartsInUse = prop.parts.size() > 1 && placement.thing.Has("name");
    // The thing's own `separate` wins. Otherwise loose props, props with behaving parts and named
    // props of several parts stay unmerged.
    return !placement.thing.Get("separate", prop.IsLoose() || behaves || hasPartsInUse);
}

void Merge(const Placed& placement, Zone& zone, Node& object) {
    std::vector<Solid> solids;
    for (const PropPart& part : placement.article->prop.parts) {
        // Copied, since the article is shared by the placements that use this prop.
        for (Batch batch : part.batches) {
            // The pivot comes first, while the shape is still in the prop's own space; the stand
            // then takes it to its place.
            batch.shape.Move(part.pivot).Transform(placement.stand.Matrix());
            zone.fixtures.push_back({std::move(batch.material), std::move(batch.shape), placement.article->IsMat()});
        }
        // Solids get the pivot but not the stand, because `object` already stands there and
        // carries its colliders with it.
        for (Solid solid : part.solids) {
            solid.center += part.pivot;
            for (Vec3& point : solid.points) point += part.pivot;
            solids.push_back(std::move(solid));
        }
    }
    AddColliders(object, solids);
}

/// What glows and stays put is a lamp.
void AddLamp(const Placed& placement, Site& site) {
    const Prop& prop = placement.article->prop;
    Bounds glow;
    for (const Batch& batch : prop.parts[0].batches) {
        if (batch.material.emission != Vec3(0)) glow.Add(batch.shape.Extent());
    }
    // An explicit `light` wins, even for a loose prop or one without glow: 0 puts a lamp out and
    // 0.5 gives half of `kLamplight`.
    const float strength = placement.thing.Get("light", prop.IsLoose() || glow.IsEmpty() ? 0.0f : 1.0f);
    const Vec3 center = (glow.IsEmpty() ? prop.bounds : glow).Center();
    if (strength > 0) site.lights.push_back({TransformPoint(placement.stand.Matrix(), center), kLamplight * strength});
}

/// Whether a thing's own templates hold the prop already, as a clock that strikes holds the clock: then it is theirs
/// to make, or it would be there twice, once merged or copied and once more by them.
bool TemplatesHold(Sources& sources, const Node& names, const std::string& prop) {
    if (names.IsNull()) return false;
    if (names.IsList())
        return std::ranges::any_of(names, [&](const Node& name) { return TemplatesHold(sources, name, prop); });
    const std::string& name = names.Text();
    if (name == prop) return true;
    const std::string file = name + ".yaml";
    // Follows the names from file to file, so a prop held several templates deep is found too.
    return std::filesystem::exists(sources.File(file)) &&
           TemplatesHold(sources, sources.Yaml(file).Optional("template"), prop);
}

void Install(Sources& sources, const Placed& placement, Zone& zone, Site& site) {
    const auto& [thing, article, stand] = placement;
    Node object = StandingObject(article ? article->prop.name : "", stand);
    const size_t bareSize = object.Size();
    std::vector<Node> templates;
    const bool isTheirs =
        article && TemplatesHold(sources, thing.Optional("template"), "templates/props/" + article->prop.name);
    if (article && !isTheirs && IsMerged(placement)) {
        Merge(placement, zone, object);
    } else if (article && !isTheirs) {
        if (!article->hasTemplate)
            thing.Fail("what is not merged must be one of the kit's props or variants, as it is");
        templates.emplace_back("templates/props/" + article->prop.name);
    }
    if (article) AddLamp(placement, site);

    const Node& more = thing.Optional("template");
    if (more.IsScalar()) templates.push_back(more);
    templates.insert(templates.end(), more.begin(), more.end());
    if (!templates.empty()) object.Set("template", templates.size() == 1 ? templates[0] : Node::List(templates));
    for (const Node& entry : thing) {
        if (std::ranges::count(kPlanKeys, entry.Key()) > 0) continue;
        const Node& colliders = object.Optional(entry.Key());
        // Merging may already have given the object colliders under this key.
        if (entry.Key().ends_with("Collider") && !colliders.IsNull())
            entry.Fail("it has these already; give this one to a child");
        object.Set(entry.Key(), entry);
    }
    // A merged prop with no colliders, name or further keys is complete in the fixtures and needs
    // no object.
    if (object.Size() > bareSize || thing.Has("name")) zone.objects.push_back(std::move(object));
}

}

void Furnish(Sources& sources, const Node& plan, Site& site) {
    Catalogue catalogue(sources, plan.Optional("props"));
    std::vector<std::string> faults;
    for (Zone& zone : site.zones) {
        Arranger arranger(zone, catalogue, plan.Get("seed", 0));
        for (const Node& thing : zone.things) {
            // Goes on after a fault, so that one run reports every thing that could not be
            // arranged.
            try {
                arranger.Arrange(thing);
            } catch (const ContentError& fault) {
                faults.push_back(fault.what());
            }
        }
        for (const Placed& placement : arranger.placements) Install(sources, placement, zone, site);
    }
    if (!faults.empty()) throw ContentError({}, fmt::to_string(fmt::join(faults, "\n")));
}

}
