#pragma once

#include "bake/props/shape.h"

namespace bake::inline props {

/// Warms and darkens the corners of `shape` that `blockers` hide from the sky: creases, insides and gaps.
void ShadeCreases(Shape& shape, const Shape& blockers);

}
