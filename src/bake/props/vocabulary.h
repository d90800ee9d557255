#pragma once

#include "bake/props/prop.h"
#include "bake/props/scope.h"

namespace bake::inline props {

/// A word of the recipes that makes a shape, such as `box`.
struct ShapeWord {
    std::string_view name;
    std::string_view options;         ///< The other keys that it reads, separated by spaces.
    std::optional<Solid::Kind> solid; ///< How it collides unless the recipe says otherwise.
    /// `value` is what follows the word in `part`.
    Shape (*build)(const Node& value, const Node& part, const Scope& scope);
};

const ShapeWord* FindShapeWord(std::string_view name);

/// The boxes that stand for the floor and the walls of a `tub`.
std::vector<Bounds> TubWalls(const Node& part, const Scope& scope);

}
