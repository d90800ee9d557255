#pragma once

#include "bake/places/tracer.h"

namespace bake::inline places {

/// Removes the triangles that are inside something, or pressed against it: backs and undersides.
void DropHiddenFaces(Shape& shape, const Tracer& tracer);

}
