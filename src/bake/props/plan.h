#pragma once

#include "bake/pipeline/job.h"

namespace bake::inline props {

/// A model and a template for every prop, and for the pieces of those that break.
std::vector<Job> PlanProps(Sources& sources);

/// A line for each prop with `filter` in its name: its size, triangles, kind and what it is.
std::string ListProps(Sources& sources, std::string_view filter);

}
