/*
 * Describes props as nodes of the template format. An object is built up in layers: name and
 * model, then what its kind adds if it is loose, then colliders and children, and last the root
 * part's own settings, which therefore win. Broken props take a shorter path, with one body for
 * each piece.
 */
#include "bake/props/templates.h"

namespace bake::inline props {
namespace {

constexpr float kLightestPiece = 0.1f;
/// How near something must come to disturb a prop.
constexpr float kReach = 0.05f;

/// To a tenth of a millimetre, which keeps the files short.
Vec3 Tidy(Vec3 vector) {
    // Adding zero turns a rounded -0 into 0, so no minus sign is written for it.
    return glm::round(vector * 1e4f) / 1e4f + 0.0f;
}

std::pair<std::string, Node> Collider(const Solid& solid) {
    const Vec3 center = Tidy(solid.center), size = Tidy(solid.size);
    switch (solid.kind) {
        case Solid::Kind::Box:
            return {"BoxCollider",
                    Node::Map({{"center", center}, {"size", size}, {"rotation", Tidy(ToEuler(solid.rotation))}})};
        case Solid::Kind::Cylinder:
            // One of the two sizes across the axis serves for the radius: axis 1 with size (0.2,
            // 0.5, 0.2) gives radius 0.1 and height 0.5.
            return {"CylinderCollider", Node::Map({{"center", center},
                                                   {"radius", size[(solid.axis + 1) % 3] / 2},
                                                   {"height", size[solid.axis]},
                                                   {"axis", solid.axis}})};
        case Solid::Kind::Sphere: return {"SphereCollider", Node::Map({{"center", center}, {"radius", size.y / 2}})};
        case Solid::Kind::Hull: break;
    }
    Node points;
    for (Vec3 point : solid.points) points.Add(Tidy(point));
    return {"HullCollider", Node::Map({{"points", points}})};
}

/// Lays `changes` over `object`: maps are merged, lists joined, and a word of `links` replaced by what it stands for.
Node Overlay(Node object, const Node& changes, const Node& links) {
    // The whole text must be a key of `links`; a link inside a longer word is left as it is.
    if (changes.IsScalar()) return links.Has(changes.Text()) ? links[changes.Text()] : changes;
    if (changes.IsList() && !object.IsList()) object = Node::List();
    if (changes.IsMap() && !object.IsMap()) object = Node::Map();
    for (const Node& change : changes) {
        if (changes.IsList()) {
            // List entries are added after those already there, never matched with them. Going
            // through `Overlay` with an empty node replaces links nested inside an entry too.
            object.Add(Overlay({}, change, links));
        } else {
            object.Set(change.Key(), Overlay(object.Optional(change.Key()), change, links));
        }
    }
    return object;
}

}

void AddColliders(Node& object, const std::vector<Solid>& solids, const Node& material) {
    for (const Solid& solid : solids) {
        auto [type, collider] = Collider(solid);
        for (const char* key : {"friction", "bounce"}) {
            if (material.Has(key)) collider.Set(key, material[key]);
        }
        // Colliders are kept in a list under their type, so that a second box joins the first
        // instead of replacing it.
        Node colliders = object.Optional(type);
        colliders.Add(std::move(collider));
        object.Set(type, std::move(colliders));
    }
}

Node PropTemplate(Sources& sources, const Prop& prop) {
    const std::string model = "models/props/" + prop.name;
    Node object = Node::Map({{"name", prop.name.substr(prop.name.rfind('/') + 1)}, {"template", model}});
    Node material, links;
    if (prop.IsLoose()) {
        material = sources.Yaml("recipes/materials.yaml")[prop.material];
        // The links exist for loose props only. With `kReach` at 0.05, a prop 0.3 wide gets a
        // `$reach` of 0.4.
        links = Node::Map({{"$pieces", "templates/props/pieces/" + prop.name},
                           {"$breaks", "sounds/breaks/" + material["breaks"].Text()},
                           {"$center", Tidy(prop.bounds.Center())},
                           {"$reach", Tidy(prop.bounds.Size() + 2 * kReach)}});
        object.Set("template", Node::List({"templates/kinds/" + prop.kind, model}));
        object.Set("Body", Node::Map({{"mass", prop.mass}}));
        object.Set("AudioSource", Node::Map({{"takes", "sounds/impacts/" + prop.material}}));
        // The kind is laid over the mass and sound set above, so it can replace them. Colliders
        // come afterwards and join any of the same type that the kind brought.
        object = Overlay(object, sources.Yaml("recipes/kinds.yaml")[prop.kind].Optional("object"), links);
    }
    AddColliders(object, prop.parts[0].solids, material);
    Node children;
    // Part 0 is the object itself, and `parts` must hold at least that one; the rest become
    // children found by name.
    for (const PropPart& part : std::span(prop.parts).subspan(1)) {
        Node child = Node::Map({{"at", part.name}});
        AddColliders(child, part.solids, material);
        children.Add(Overlay(child, part.object, links));
    }
    if (!children.IsNull()) object = Overlay(object, Node::Map({{"children", children}}), links);
    return Overlay(object, prop.parts[0].object, links);
}

Node PiecesTemplate(const Prop& broken) {
    const std::span pieces = std::span(broken.parts).subspan(1);
    // The mass is shared equally, whatever the size of a piece: 2 among 8 gives 0.25 each, while
    // 0.5 among 10 would give 0.05 and is raised to 0.1.
    const Node body = Node::Map({{"mass", std::max(broken.mass / pieces.size(), kLightestPiece)}});
    Node children;
    for (const PropPart& piece : pieces)
        AddColliders(children.Add(Node::Map({{"at", piece.name}, {"Body", body}})), piece.solids);
    return Node::Map({{"name", "pieces"}, {"template", "models/props/pieces/" + broken.name}, {"children", children}});
}

}
