#pragma once

#include "engine/physics/bullet/proxy.h"
#include "engine/physics/triangles.h"

namespace engine::inline physics {

/// Copies the form of a collider where it is in the world.
void AddForm(Forms& forms, const Proxy& proxy);

}
