#pragma once

#include "bake/props/piece.h"

namespace bake::inline props {

/// A hull of few points round a shape, which keeps its whole base so that it stands.
Solid HullOf(const Shape& shape);

/// A box, cylinder, sphere or hull round a shape.
Solid SolidRound(const Shape& shape, Solid::Kind kind);

/// The colliders of one piece. Details too small to matter have none, unless the recipe asked for them.
std::vector<Solid> SolidsOf(const Piece& piece);

/// The places that the pieces offer for standing things on.
std::vector<Top> TopsOf(const std::vector<Piece>& pieces);

}
