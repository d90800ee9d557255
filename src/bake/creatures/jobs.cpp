/*
 * Plans jobs for creature models, repertoires, paint and costumes by the paths of their recipes,
 * and holds the functions that those jobs run. PlanCreatures looks at paths alone; the recipes are
 * opened when a job runs, through the Workshop it is given. Both kinds of model job go through
 * BakeCreature, while paint and costumes have functions of their own.
 */
#include "bake/creatures/jobs.h"

#include "bake/creatures/assembly.h"
#include "bake/creatures/choreographer.h"
#include "bake/creatures/coat_painter.h"
#include "bake/creatures/tailor.h"

namespace bake::inline creatures {
namespace {

constexpr const char* kRecipes = "recipes/creatures";

/// The recipes that one includes, in order, and last the recipe itself.
std::vector<const Node*> WithIncludes(Sources& sources, const Node& recipe) {
    // Names are resolved against the root, not the including recipe's folder, and the includes of
    // an included recipe are not followed. The list holds pointers, so the recipe must outlive it.
    std::vector<const Node*> recipes;
    for (const Node& name : recipe.Optional("include").RequireList()) {
        recipes.push_back(&sources.Yaml(fmt::format("{}/{}.yaml", kRecipes, name.Text())));
    }
    recipes.push_back(&recipe);
    return recipes;
}

void PaintTextures(Workshop& workshop, const std::string& folder, const std::string& file) {
    const Node& recipe = workshop.Yaml(file);
    recipe.AllowOnly({"include", "folder", "markings", "first", "last", "textures"});
    const Anatomy anatomy = BuildAnatomy(workshop.Yaml(folder + "/body.yaml"));
    // The painter keeps a reference to the anatomy and pointers to the markings, so both must last
    // until the final Paint.
    CoatPainter painter(anatomy);
    // Included recipes lend just their markings; first and last are taken from the recipe itself.
    for (const Node* source : WithIncludes(workshop, recipe)) painter.AddMarkings(source->Optional("markings"));
    for (const Node& texture : recipe["textures"].RequireMap()) {
        workshop.WriteTexture(recipe["folder"].Text() + "/" + texture.Key(),
                              painter.Paint({&recipe.Optional("first"), &texture, &recipe.Optional("last")}));
    }
}

void BakeCostume(Workshop& workshop, const std::string& creature, const std::string& file) {
    const std::string name = fmt::format("costumes/{}/{}", creature, std::filesystem::path(file).stem().string());
    const std::string texture = "textures/" + name;
    // The tailor is given the same texture path that is written to below, so the two have to stay
    // in step.
    Costume costume = TailorCostume(workshop.Yaml(fmt::format("{}/{}/body.yaml", kRecipes, creature)),
                                    workshop.Yaml(file), creature, texture);
    workshop.WriteModel("models/" + name, std::move(costume.model));
    workshop.WriteTexture(texture, costume.texture);
}

}

ModelData BakeCreature(Sources& sources, const std::string& folder, std::string_view clips) {
    const Node& body = sources.Yaml(folder + "/body.yaml");
    const Anatomy anatomy = BuildAnatomy(body);
    ModelData model = AssembleModel(anatomy, body);
    Choreographer choreographer(anatomy.skeleton);
    const Node& repertoire = sources.Yaml(fmt::format("{}/{}.yaml", folder, clips));
    for (const Node* recipe : WithIncludes(sources, repertoire)) choreographer.Learn(*recipe);
    model.clips = choreographer.BakeClips();
    return model;
}

std::vector<Job> PlanCreatures(Sources& sources) {
    std::vector<Job> jobs;
    const std::vector<std::string> files = sources.List(kRecipes, ".yaml");
    // Costumes are cut for the creatures that have a wardrobe, which is to say clothes.
    std::vector<std::string> wearers;
    // The wearers are gathered in a pass of their own, because a costume may be listed before a
    // creature's clothes. A path ending in cat/paint/clothes.yaml makes cat a wearer.
    for (const std::filesystem::path file : files) {
        if (file.filename() == "clothes.yaml" && file.parent_path().filename() == "paint")
            wearers.push_back(file.parent_path().parent_path().filename().string());
    }
    for (const std::string& file : files) {
        const std::filesystem::path path(file), folder = path.parent_path();
        // The branches are tried in order, so a body.yaml counts as a body whatever folder holds
        // it. A file that matches none, such as a clips.yaml beside a body, gets no job.
        if (path.stem() == "body") {
            const std::string name = "creatures/" + folder.filename().string();
            // The lambdas copy what they use, since these locals are gone by the time a job runs.
            jobs.push_back({name, {"creatures"}, [=](Workshop& workshop) {
                                workshop.WriteModel("models/" + name, BakeCreature(workshop, folder));
                            }});
        } else if (folder.filename() == "repertoires") {
            const std::filesystem::path creature = folder.parent_path();
            // The file cat/repertoires/swim.yaml gives creatures/cat_swim: the same body with
            // other clips.
            const std::string name = fmt::format("creatures/{}_{}", creature.filename().string(), path.stem().string());
            const std::string clips = "repertoires/" + path.stem().string();
            jobs.push_back({name, {"creatures"}, [=](Workshop& workshop) {
                                workshop.WriteModel("models/" + name, BakeCreature(workshop, creature, clips));
                            }});
        } else if (folder.filename() == "costumes") {
            // Each costume is cut anew for each wearer, so 3 costumes and 2 wearers make 6 jobs.
            for (const std::string& creature : wearers) {
                jobs.push_back({fmt::format("costumes/{}/{}", creature, path.stem().string()),
                                {"creatures"},
                                [=](Workshop& workshop) { BakeCostume(workshop, creature, file); }});
            }
        } else if (folder.filename() == "paint") {
            const std::filesystem::path creature = folder.parent_path();
            jobs.push_back({fmt::format("creatures/{}/{}", creature.filename().string(), path.stem().string()),
                            {"creatures"},
                            [=](Workshop& workshop) { PaintTextures(workshop, creature, file); }});
        }
    }
    return jobs;
}

}
