#include "bake/places/place.h"

#include "bake/places/furnishing.h"
#include "bake/places/house.h"
#include "bake/places/light_baker.h"
#include "bake/places/merging.h"
#include "bake/places/view.h"

namespace bake::inline places {
namespace {

constexpr Vec3 kSunlight{1.3f, 0.86f, 0.42f};
constexpr const char* kOutside = "Outside";

Node MakeTemplate(const std::string& name, const Site& site, const Node& plan, const Ambience& ambience) {
    Node lighting = Node::Map({{"sunDirection", ambience.towardsSun}, {"sunLight", kSunlight}});
    for (const Node& entry : plan.Optional("Lighting").RequireMap()) lighting.Set(entry.Key(), entry);

    Node children = Node::List();
    for (const Zone& zone : site.zones)
        children.Add(Node::Map({{"at", zone.name}, {"children", Node::List(zone.objects)}}));
    const Node view = Node::Map({{"mesh", "models/places/" + name + "_view#View"}, {"castsShadows", false}});
    // The shadows of the outer walls keep the sun from seeping into the rooms' corners.
    const Node walls = Node::Map({{"mesh", "models/places/" + name + "_view#Walls"}, {"static", true}});
    children.Add(Node::Map({{"at", kOutside}, {"MeshRenderer", view}}));
    children.Add(Node::Map({{"name", "OuterWalls"}, {"MeshRenderer", walls}}));
    return Node::Map(
        {{"name", name}, {"template", "models/places/" + name}, {"Lighting", lighting}, {"children", children}});
}

}

void BakePlace(Workshop& workshop, const std::string& name, const Node& plan) {
    plan.AllowOnly({"seed", "height", "ambience", "Lighting", "view", "props", "rooms"});
    const Ambience ambience = Ambience::Read(plan.Optional("ambience"));
    const HousePlan house = HousePlan::Read(workshop, plan);
    Site site = BuildHouse(workshop, house);
    Furnish(workshop, plan, site);
    BakeLight(site, ambience);

    ModelData model = MergeFixtures(site);
    model.nodes.push_back({.name = kOutside});
    workshop.WriteModel("models/places/" + name, model);
    workshop.WriteModel("models/places/" + name + "_view",
                        BuildView(workshop, plan.Optional("view"), house, ambience.towardsSun));
    workshop.WriteYaml("templates/places/" + name, MakeTemplate(name, site, plan, ambience));
}

std::vector<Job> PlanPlaces(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.List("recipes/places", ".yaml")) {
        const std::string name = std::filesystem::path(path).stem();
        const auto run = [=](Workshop& workshop) { BakePlace(workshop, name, workshop.Yaml(path)); };
        jobs.push_back({"places/" + name, {"places", "props", "surfaces"}, run});
    }
    return jobs;
}

}
