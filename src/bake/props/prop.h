#pragma once

#include "bake/pipeline/job.h"
#include "bake/props/shape.h"

namespace bake::inline props {

/// All the triangles of one material.
struct Batch {
    MaterialData material;
    Shape shape;
};

/// A collider.
struct Solid {
    enum class Kind { Box, Cylinder, Sphere, Hull };

    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{0};                ///< Of the box round it.
    Quat rotation = kNoRotation; ///< Only of a box.
    int axis = 1;                ///< Only of a cylinder.
    std::vector<Vec3> points;    ///< Only of a hull; not relative to `center`.
};

/// A level place on which things may stand: a table top, a shelf, a seat.
struct Top {
    Vec3 center{0};
    Vec2 size{0}; ///< In X and Z, all of it supported.
    float headroom = kInfinity;
};

/// What moves as one. Its shapes and solids are relative to its pivot.
struct PropPart {
    std::string name;
    Vec3 pivot{0};
    std::vector<Batch> batches;
    std::vector<Solid> solids;
    Node object; ///< What the recipe adds to its object in the template.
};

/// A piece of furniture or any other thing. The origin is under its middle and the front is +Z; what hangs on a wall
/// has its back at z = 0, and what hangs from a ceiling has its origin there.
struct Prop {
    std::string name;
    std::string about;
    std::string kind;     ///< An entry of recipes/kinds.yaml; empty for what never moves.
    std::string material; ///< An entry of recipes/materials.yaml: what it sounds like.
    float mass = 0;
    /// The body, and then the named parts, such as a door or a fan's blades.
    std::vector<PropPart> parts;
    std::vector<Top> tops;
    Bounds bounds;

    bool IsLoose() const { return !kind.empty(); }
    size_t Triangles() const;
};

/// Builds "sofa" or its variant "sofa-coral" from recipes/props/sofa.yaml. `with` is a map that overrides parameters.
Prop BuildProp(Sources& sources, const std::string& name, const Node& with = {});

/// Builds a recipe that is written in some other file.
Prop BuildRecipe(Sources& sources, const Node& recipe, const std::string& name, const Node& with = {});

/// Every recipe and variant but those in bits/, which are only for other recipes to use.
std::vector<std::string> PropNames(Sources& sources);

/// A colour as recipes write it ("teal", "teal*.8", "teal+.3", "4FA8A2"), in linear RGB.
Vec3 PaletteColor(Sources& sources, const Node& color);

SurfaceData ToSurface(const Shape& shape, int material);
ModelData ToModel(const Prop& prop);

}
