#pragma once

#include "bake/pipeline/job.h"

namespace bake::inline sound {

/// A job for each file of scores and for each file of effects.
std::vector<Job> PlanSounds(Sources& sources);

}
