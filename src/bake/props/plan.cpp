/*
 * Turns the prop recipes into bake jobs and into a printed table. PlanProps makes one job for each
 * name from PropNames; when the job runs, BakeProp builds the prop and writes its model and
 * template, then those of its broken pieces if its kind has any. ListProps builds the same props
 * on the spot and writes no files.
 */
#include "bake/props/plan.h"

#include "bake/props/shards.h"
#include "bake/props/templates.h"

namespace bake::inline props {
namespace {

void BakeProp(Workshop& workshop, const std::string& name) {
    const Prop prop = BuildProp(workshop, name);
    workshop.WriteModel("models/props/" + name, ToModel(prop));
    workshop.WriteYaml("templates/props/" + name, PropTemplate(workshop, prop));
    // A kind that gives no `pieces` counts as 0, and then nothing is written for broken ones.
    if (const int count = workshop.Yaml("recipes/kinds.yaml").Optional(prop.kind).Get("pieces", 0); count > 0) {
        const Prop broken = Shatter(prop, count);
        workshop.WriteModel("models/props/pieces/" + name, ToModel(broken));
        workshop.WriteYaml("templates/props/pieces/" + name, PiecesTemplate(broken));
    }
}

}

std::vector<Job> PlanProps(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& name : PropNames(sources)) {
        // The job outlives this turn of the loop, so the lambda must hold its own copy of `name`.
        jobs.push_back({"props/" + name, {"props", "surfaces"}, [=](Workshop& workshop) { BakeProp(workshop, name); }});
    }
    return jobs;
}

std::string ListProps(Sources& sources, std::string_view filter) {
    std::string lines = fmt::format("{:26}{:>6}{:>6}{:>6}{:>7}{:>5}  {:11}{}\n", "name", "wide", "high", "deep", "tris",
                                    "tops", "kind", "about");
    for (const std::string& name : PropNames(sources)) {
        if (name.find(filter) == name.npos) continue;
        const Prop prop = BuildProp(sources, name);
        const Vec3 size = prop.bounds.Size();
        lines +=
            fmt::format("{:26}{:6.2f}{:6.2f}{:6.2f}{:7}{:5}  {:11}{}\n", name, size.x, size.y, size.z, prop.Triangles(),
                        prop.tops.size(), prop.kind, name.find('-') == name.npos ? prop.about : "");
    }
    return lines;
}

}
