/*
 * Bakes a plan into a lit model, a separate model of the view, and a template that ties them
 * together. A single `Site` passes through the steps: house and land fill it, furnishing adds to
 * it, and only then is it lit, tiled and merged. The template refers to the nodes of the merged
 * model by name. Planning only lists the recipes and wraps each in a job that reads its plan when
 * it runs.
 */
#include "bake/places/place.h"

#include "bake/places/far_land.h"
#include "bake/places/furnishing.h"
#include "bake/places/house.h"
#include "bake/places/land.h"
#include "bake/places/light_baker.h"
#include "bake/places/merging.h"
#include "bake/places/view.h"

namespace bake::inline places {
namespace {

constexpr Vec3 kSunlight{1.3f, 0.86f, 0.42f};
constexpr const char* kOutside = "Outside";
/// Land is drawn in squares of this size, so that what is behind the camera is not.
constexpr float kLandTile = 16;

Node MakeTemplate(const std::string& name, const Site& site, const Node& plan, const Ambience& ambience,
                  bool hasWalls) {
    Node lighting = Node::Map({{"sunDirection", ambience.towardsSun}, {"sunLight", kSunlight}});
    for (const Node& entry : plan.Optional("Lighting").RequireMap()) lighting.Set(entry.Key(), entry);

    Node children = Node::List();
    // Each zone's objects hang from the node that `MergeFixtures` named after it, so both must use
    // the same zone names.
    for (const Zone& zone : site.zones)
        children.Add(Node::Map({{"at", zone.name}, {"children", Node::List(zone.objects)}}));
    const Node view = Node::Map({{"mesh", "models/places/" + name + "_view#View"}, {"castsShadows", false}});
    // The shadows of the outer walls keep the sun from seeping into the rooms' corners.
    const Node walls = Node::Map({{"mesh", "models/places/" + name + "_view#Walls"}, {"static", true}});
    children.Add(Node::Map({{"at", kOutside}, {"MeshRenderer", view}}));
    // A place that is only land has no rooms, and so no outer walls to cast shadows.
    if (hasWalls) children.Add(Node::Map({{"name", "OuterWalls"}, {"MeshRenderer", walls}}));
    return Node::Map(
        {{"name", name}, {"template", "models/places/" + name}, {"Lighting", lighting}, {"children", children}});
}

}

void BakePlace(Workshop& workshop, const std::string& name, const Node& plan) {
    plan.AllowOnly({"seed", "height", "ambience", "Lighting", "view", "props", "rooms", "land"});
    const Ambience ambience = Ambience::Read(plan.Optional("ambience"));
    const std::optional<Land> land = Land::Read(workshop, plan);
    const HousePlan house = HousePlan::Read(workshop, plan);
    if (house.rooms.empty() && !land) plan.Fail("a place has rooms, or land, or both");
    Site site = BuildHouse(workshop, house);
    if (land) BuildLand(*land, site);
    Furnish(workshop, plan, site);
    // Must follow all that adds fixtures: a later one would cast no shadow on the rest and have no
    // light of its own.
    BakeLight(site, ambience);
    // Tiled after the light is baked, so that the ground is refined while still whole and the
    // faces on an edge share its new corner. It must come before the merging, which reads the
    // zones.
    if (land) TileZone(site, "Land", kLandTile);

    ModelData model = MergeFixtures(site);
    // Has no mesh of its own; the template hangs the view and the outer walls outside the zones,
    // and finds the view's place by this name.
    model.nodes.push_back({.name = kOutside});
    workshop.WriteModel("models/places/" + name, model);
    workshop.WriteModel("models/places/" + name + "_view",
                        land ? BuildFarLand(workshop, plan.Optional("view"), *land, house, ambience.towardsSun)
                             : BuildView(workshop, plan.Optional("view"), house, ambience.towardsSun));
    workshop.WriteYaml("templates/places/" + name, MakeTemplate(name, site, plan, ambience, !house.rooms.empty()));
}

std::vector<Job> PlanPlaces(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.List("recipes/places", ".yaml")) {
        const std::string name = std::filesystem::path(path).stem();
        // Captures by value, since the job runs after the loop's `name` and `path` are gone.
        const auto run = [=](Workshop& workshop) { BakePlace(workshop, name, workshop.Yaml(path)); };
        jobs.push_back({"places/" + name, {"places", "props", "surfaces"}, run});
    }
    return jobs;
}

}
