#pragma once

#include "bake/props/prop.h"

namespace bake::inline props {

/// The prop broken into about `count` named parts, each where it was in the whole, with a hull.
Prop Shatter(const Prop& whole, int count);

}
