#pragma once

#include "bake/pipeline/job.h"

namespace bake::inline creatures {

/// For each folder of recipes/creatures with a body.yaml: a job for its model, and one for each file in its paint/
/// and repertoires/.
std::vector<Job> PlanCreatures(Sources& sources);

/// The model of the creature whose recipes are in `folder`, with the clips of the recipe there named `clips`.
ModelData BakeCreature(Sources& sources, const std::string& folder, std::string_view clips = "clips");

}
