#pragma once

#include "bake/props/prop.h"
#include "bake/props/scope.h"

namespace bake::inline props {

/// One shape of a recipe, on its way to being merged with the others.
struct Piece {
    Shape shape;
    MaterialData material;
    bool isPicture = false;

    /// From the space in which it was built to where it is now.
    Mat4 frame{1};
    /// Its box, or a tub's floor and walls, in the space in which it was built.
    std::vector<Bounds> boxes;
    std::optional<Solid::Kind> solid;
    bool solidWasAskedFor = false;
    bool solidWasRefused = false;
    /// The share of its first box's top on which things may stand; 0 for none.
    float topShare = 0;

    /// The named part that it moves with; 0 for the body.
    size_t part = 0;
    /// The piece has no shape, and its frame marks its part's pivot.
    bool isPivot = false;
};

/// Carries out a part's `bands`, `stripes`, `fade`, `taper` and `bend`, in the part's own space.
void Modify(std::vector<Piece>& pieces, const Node& part, const Scope& scope);

/// Builds a recipe's `parts`, adding the named ones to `prop`.
std::vector<Piece> BuildPieces(const Node& recipe, const Scope& scope, Prop& prop);

/// Finds the recipe of "sofa" or "sofa-coral", and gives `scope` the parameters of that variant.
const Node& OpenRecipe(const Node& name, Scope& scope);

}
