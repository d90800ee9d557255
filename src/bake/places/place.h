#pragma once

#include "bake/pipeline/job.h"

namespace bake::inline places {

/// Makes the models and the template of the place `name` from its plan.
void BakePlace(Workshop& workshop, const std::string& name, const Node& plan);

/// A job for each plan in recipes/places.
std::vector<Job> PlanPlaces(Sources& sources);

}
