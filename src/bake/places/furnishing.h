#pragma once

#include "bake/places/site.h"

namespace bake::inline places {

/// Puts each zone's things in it: what never moves as fixtures with colliders, the rest as copies of their templates.
/// `plan` gives the seed and the place's own props. Throws one `ContentError` that lists every thing at fault.
void Furnish(Sources& sources, const Node& plan, Site& site);

}
