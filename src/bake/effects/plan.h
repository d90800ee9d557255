#pragma once

#include "bake/pipeline/job.h"

namespace bake::inline effects {

/// Bakes each symbol of recipes/effects/sprites.svg to a texture for particles.
std::vector<Job> PlanEffects(Sources& sources);

}
