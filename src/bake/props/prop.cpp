/*
 * Turns a recipe into a finished prop, and a prop into model data. BuildProp and BuildRecipe set
 * up a scope of parameters and hand it to Build, which makes the pieces, gives loose props a
 * shared material and shading, finds the tops and gathers the pieces into parts. The order in
 * Build matters: Gather uses up the pieces and fills the bounds from which the mass is worked out.
 * ToModel then makes a node for each part and a surface for each of its batches.
 */
#include "bake/props/prop.h"

#include "bake/props/occlusion.h"
#include "bake/props/solids.h"
#include "bake/surfaces/surfaces.h"

namespace bake::inline props {
namespace {

// These limit only the mass worked out from size and density; a recipe's own `mass` may lie
// outside them.
constexpr float kLightest = 0.05f;
constexpr float kHeaviest = 6;

// Glowing or see-through pieces keep their own material and take no part in the shading of
// creases.
bool IsOrdinary(const MaterialData& material) {
    return material.blend == MaterialData::Blend::Opaque && material.emission == Vec3(0);
}

/// Gives all ordinary pieces one material, so that the prop is one draw call: its picture, or what it has most of.
void ShareOneMaterial(std::vector<Piece>& pieces) {
    // A picture's area counts a thousandfold, so 0.01 of picture weighs 10 and beats 9 of plain
    // wood.
    constexpr float kPictureWeight = 1000;
    std::map<std::string, float> areas;
    const Piece* chosen = nullptr;
    for (const Piece& piece : pieces) {
        if (piece.isPivot || !IsOrdinary(piece.material)) continue;
        // The totals run by material name. The leader is compared anew whenever a total grows, so
        // it ends as the largest; on a tie the earlier one stays.
        const float area = areas[piece.material.name] += piece.shape.Area() * (piece.isPicture ? kPictureWeight : 1);
        if (!chosen || area > areas[chosen->material.name]) chosen = &piece;
    }
    for (Piece& piece : pieces) {
        if (!chosen || piece.isPicture || !IsOrdinary(piece.material) || piece.material == chosen->material) continue;
        piece.material = chosen->material;
        // The old coordinates belonged to another material, so every corner goes to the one spot
        // kPictureBlank.
        for (Corner& corner : piece.shape.corners) corner.uv = kPictureBlank;
    }
}

void ShadeAll(std::vector<Piece>& pieces) {
    // Blockers are kept apart by part, so a door that moves leaves no fixed shadow on the body.
    // All of them are collected before any piece is shaded, since later pieces also darken earlier
    // ones. Pictures block but are not darkened.
    std::map<size_t, Shape> blockers;
    for (const Piece& piece : pieces) {
        if (IsOrdinary(piece.material)) blockers[piece.part].Append(piece.shape);
    }
    for (Piece& piece : pieces) {
        if (IsOrdinary(piece.material) && !piece.isPicture) ShadeCreases(piece.shape, blockers[piece.part]);
    }
}

void AddToBatch(PropPart& part, const Piece& piece) {
    // Materials are compared whole, not by name, so two that differ in any compared value make two
    // batches.
    auto batch = std::ranges::find(part.batches, piece.material, &Batch::material);
    if (batch == part.batches.end()) batch = part.batches.insert(batch, {piece.material});
    batch->shape.Append(piece.shape);
}

/// Pieces collide one by one in furniture, and in a loose prop that names its solid pieces. Any other is one hull.
void Gather(Prop& prop, std::vector<Piece> pieces) {
    const bool oneHull = prop.IsLoose() && std::ranges::none_of(pieces, &Piece::solidWasAskedFor);
    Shape whole;
    for (Piece& piece : pieces) {
        // A part's pivot piece has to come before its other pieces: they are shifted by the pivot
        // known at that moment, which is zero until then.
        PropPart& part = prop.parts[piece.part];
        if (piece.isPivot) {
            part.pivot = Vec3(piece.frame[3]);
            continue;
        }
        prop.bounds.Add(piece.shape.Extent());
        // The hull is collected before the move below, in the space of the prop. A piece that
        // refused a solid still counts in the bounds and is still drawn.
        if (oneHull && !piece.solidWasRefused) whole.Append(piece.shape);
        piece.shape.Move(-part.pivot);
        // The frame moves along with the shape, so that solids made from the piece are relative to
        // the pivot too.
        piece.frame[3] -= Vec4(part.pivot, 0);
        AddToBatch(part, piece);
        if (!prop.IsLoose() || piece.solidWasAskedFor)
            std::ranges::move(SolidsOf(piece), std::back_inserter(part.solids));
    }
    if (!whole.corners.empty()) prop.parts[0].solids = {HullOf(whole)};
}

float MassOf(const Prop& prop, const Node& recipe, const Scope& scope) {
    const Node& materials = scope.sources.Yaml("recipes/materials.yaml");
    if (!materials.Has(prop.material)) recipe.Fail("a loose prop needs a 'material' from recipes/materials.yaml");
    const Vec3 size = prop.bounds.Size();
    // The volume is that of the whole bounding box, gaps included. With a density of 100, a box of
    // 0.5 by 0.4 by 0.1 weighs 2, while a cube of side 1 would weigh 100 and is held at 6.
    const float usual = materials[prop.material]["density"].As<float>() * size.x * size.y * size.z;
    return scope.Number(recipe, "mass", std::clamp(usual, kLightest, kHeaviest));
}

Prop Build(const Node& recipe, const std::string& name, const Scope& scope) {
    recipe.AllowOnly(
        {"about", "kind", "material", "mass", "params", "variants", "color", "surface", "solid", "object", "parts"});
    // `kind` and `material` may name a parameter, so a variant can change them; `about` is taken
    // as written.
    const auto word = [&](std::string_view key) { return scope.Word(recipe.Optional(key)).As<std::string>(); };
    Prop prop{.name = name,
              .about = recipe.Get<std::string>("about", ""),
              .kind = word("kind"),
              .material = word("material")};
    // The body must be in place before BuildPieces adds the named parts, because part 0 stands for
    // it.
    prop.parts.push_back({.object = recipe.Optional("object")});
    if (prop.IsLoose() && !scope.sources.Yaml("recipes/kinds.yaml").Has(prop.kind)) {
        recipe["kind"].Fail("'{}' is not in recipes/kinds.yaml", prop.kind);
    }

    std::vector<Piece> pieces = BuildPieces(recipe, scope, prop);
    if (prop.IsLoose()) {
        ShareOneMaterial(pieces);
        ShadeAll(pieces);
    }
    // Tops are found while the pieces are still whole and in the prop's space; the next line moves
    // them away.
    prop.tops = TopsOf(pieces);
    Gather(prop, std::move(pieces));
    if (prop.bounds.IsEmpty()) recipe.Fail("the recipe makes nothing");
    if (prop.IsLoose()) prop.mass = MassOf(prop, recipe, scope);
    return prop;
}

/// Each variant draws its own random numbers.
uint32_t SeedOf(std::string_view name) {
    uint32_t seed = 0;
    // The sum wraps round at 32 bits. "ab" gives 97 * 131 + 98 = 12805. The cast keeps letters
    // beyond ASCII from counting as negative where char is signed.
    for (const char letter : name) seed = seed * 131 + static_cast<unsigned char>(letter);
    return seed;
}

}

size_t Prop::Triangles() const {
    size_t triangles = 0;
    for (const PropPart& part : parts) {
        for (const Batch& batch : part.batches) triangles += batch.shape.Triangles();
    }
    return triangles;
}

Prop BuildProp(Sources& sources, const std::string& name, const Node& with) {
    Scope scope(sources, SeedOf(name));
    const Node& recipe = OpenRecipe(name, scope);
    // Must follow OpenRecipe, since Override refuses names that are not yet bound.
    scope.Override(with, scope);
    return Build(recipe, name, scope);
}

Prop BuildRecipe(Sources& sources, const Node& recipe, const std::string& name, const Node& with) {
    Scope scope(sources, SeedOf(name));
    scope.Bind(recipe.Optional("params"), scope);
    scope.Override(with, scope);
    return Build(recipe, name, scope);
}

std::vector<std::string> PropNames(Sources& sources) {
    constexpr std::string_view kFolder = "recipes/props/";
    std::vector<std::string> names;
    for (const std::string& file : sources.List("recipes/props", ".yaml")) {
        // Cuts off folder and extension: "recipes/props/sofa.yaml" becomes "sofa". Subfolders stay
        // in the name, which is how bits/ is recognised.
        const std::string name = file.substr(kFolder.size(), file.rfind('.') - kFolder.size());
        if (name.starts_with("bits/")) continue;
        names.push_back(name);
        for (const Node& variant : sources.Yaml(file).Optional("variants")) names.push_back(name + "-" + variant.Key());
    }
    return names;
}

Vec3 PaletteColor(Sources& sources, const Node& color) {
    // This scope has no parameters, so only hex values and palette names are understood, with or
    // without shading.
    return Scope(sources).Color(color);
}

SurfaceData ToSurface(const Shape& shape, int material) {
    SurfaceData surface{.indices = shape.indices, .material = material};
    for (const Corner& corner : shape.corners) {
        surface.positions.push_back(corner.position);
        surface.normals.push_back(corner.normal);
        surface.uvs.push_back(corner.uv);
        surface.colors.emplace_back(corner.color, 1);
    }
    return surface;
}

ModelData ToModel(const Prop& prop) {
    ModelData model;
    for (const PropPart& part : prop.parts) {
        NodeData node{.name = part.name.empty() ? "body" : part.name, .position = part.pivot};
        MeshData mesh{.name = node.name};
        for (const Batch& batch : part.batches) {
            auto material = std::ranges::find(model.materials, batch.material);
            // Parts share one list of materials, and surfaces refer to it by index; new ones go at
            // the end, so earlier indices stay valid.
            if (material == model.materials.end()) material = model.materials.insert(material, batch.material);
            mesh.surfaces.push_back(ToSurface(batch.shape, static_cast<int>(material - model.materials.begin())));
        }
        if (!mesh.surfaces.empty()) {
            node.mesh = static_cast<int>(model.meshes.size());
            model.meshes.push_back(std::move(mesh));
        }
        // A body without triangles gets no node, but a named part keeps its node even when empty.
        if (node.mesh >= 0 || !part.name.empty()) model.nodes.push_back(std::move(node));
    }
    return model;
}

}
