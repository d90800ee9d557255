#pragma once

#include "bake/pipeline/job.h"

namespace bake::inline creatures {

/// For each folder of recipes/creatures with a body.yaml: a job for its model, and one for each file in its paint/.
std::vector<Job> PlanCreatures(Sources& sources);

/// The model, with its clips, of the creature whose recipes are in `folder`.
ModelData BakeCreature(Sources& sources, const std::string& folder);

}
