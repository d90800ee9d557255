#pragma once

#include "bake/pipeline/job.h"

namespace bake::inline interface {

/// Bakes every sheet in recipes/interface to sprites, and copies the fonts.
std::vector<Job> PlanInterface(Sources& sources);

}
