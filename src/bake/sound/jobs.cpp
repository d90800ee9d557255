/*
 * Plans one job for each YAML file of scores or effects. Planning only lists the files; a job
 * reads its file when it runs, and writes one Ogg file for each score or for each take of an
 * effect.
 */
#include "bake/sound/jobs.h"

#include "bake/sound/band.h"
#include "bake/sound/effect.h"
#include "bake/sound/ogg_writer.h"

namespace bake::inline sound {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// A take's chance comes from its name, so that adding an effect changes no other.
uint64_t SeedOf(std::string_view name) {
    // Each letter is mixed into the state left by those before it, so their order counts too.
    uint64_t seed = 0;
    for (const char letter : name) seed = Random(seed + letter).Next();
    return seed;
}

void BakeScore(Workshop& workshop, const Node& score) {
    workshop.WriteBytes(score.Key() + ".ogg", EncodeOgg(Record(Score::Read(score), workshop.File(kSoundFont))));
}

void BakeEffect(Workshop& workshop, const Node& recipe) {
    const Effect effect = Effect::Read(recipe);
    for (int take = 1; take <= effect.takes; ++take) {
        // The path is also the seed, so renaming an effect or changing this format changes how its
        // takes sound.
        const std::string path = fmt::format("{}/{}.ogg", recipe.Key(), take);
        workshop.WriteBytes(path, EncodeOgg(effect.Render(SeedOf(path))));
    }
}

}

std::vector<Job> PlanSounds(Sources& sources) {
    std::vector<Job> jobs;
    for (const auto& [folder, bakeEntry] : {std::pair{"scores", &BakeScore}, {"recipes/sounds", &BakeEffect}}) {
        for (const std::string& path : sources.List(folder, ".yaml")) {
            // The path and the function are captured by copy, because the job runs after this loop
            // has ended.
            const auto run = [path, bakeEntry = bakeEntry](Workshop& workshop) {
                for (const Node& entry : workshop.Yaml(path).RequireMap()) bakeEntry(workshop, entry);
            };
            jobs.push_back({path.substr(0, path.rfind('.')), {"sound"}, run});
        }
    }
    return jobs;
}

}
