#pragma once

#include "bake/props/prop.h"

namespace bake::inline props {

/// Gives an object of a template these colliders. `material` is an entry of recipes/materials.yaml, or null.
void AddColliders(Node& object, const std::vector<Solid>& solids, const Node& material = {});

/// The prop's model with its colliders and, if it is loose, its kind, body and sound.
Node PropTemplate(Sources& sources, const Prop& prop);

/// The template of a prop that `Shatter` has broken: each piece is a body.
Node PiecesTemplate(const Prop& broken);

}
