#pragma once

#include "bake/places/footprint.h"

namespace bake::inline places {

/// An object of a template with one component that has a `center` and a `size`.
Node BoxObject(const std::string& name, const std::string& component, const Bounds& box);

/// An object of a template that stands somewhere.
Node StandingObject(const std::string& name, const Stand& stand);

}
