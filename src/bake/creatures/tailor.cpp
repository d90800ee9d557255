#include "bake/creatures/tailor.h"

#include "bake/creatures/assembly.h"
#include "bake/creatures/coat_painter.h"

namespace bake::inline creatures {
namespace {

/// Grows a shape by about `by` all round. An ellipsoid is a unit sphere scaled to its size.
Shape LetOut(Shape shape, float by) {
    if (shape.a == shape.b) {
        shape.scale += by;
    } else {
        const float scale = std::min({shape.scale.x, shape.scale.y, shape.scale.z});
        shape.radiusA += by / scale;
        shape.radiusB += by / scale;
    }
    return shape;
}

/// Shapes written for the right side or the middle of a bone, on each bone that the name stands for.
void AddPieces(const Skeleton& skeleton, const Node& byBone, Field& field) {
    for (const Node& bone : byBone.RequireMap()) {
        for (const int index : skeleton.Select(bone.Key(), bone)) {
            for (const Node& entry : bone.RequireList()) {
                entry.AllowOnly({"at", "size", "line", "smooth", "squeeze", "turn", "blend", "carve", "mirror"});
                for (Shape shape : ReadShapes(entry)) {
                    shape.bone = index;
                    const bool left = skeleton.bones[index].side == Side::Left;
                    field.shapes.push_back(left ? shape.Mirrored() : shape);
                    if (entry.Get("mirror", false) && !left) field.shapes.push_back(shape.Mirrored());
                }
            }
        }
    }
}

Field Cut(const Skeleton& skeleton, const Node& costume, const Node& own) {
    const std::vector<bool> bare = skeleton.Flags(costume.Optional("bare"));
    std::vector<float> room(skeleton.bones.size(), costume["loose"].As<float>());
    for (const Node& bone : costume.Optional("looser").RequireMap()) {
        for (const int index : skeleton.Select(bone.Key(), bone)) room[index] += bone.As<float>();
    }
    Field suit;
    for (const Shape& shape : skeleton.field.shapes) {
        // A hollow such as the inside of an ear keeps its size, so that the cloth follows it in.
        if (!bare[shape.bone]) suit.shapes.push_back(shape.carve ? shape : LetOut(shape, room[shape.bone]));
    }
    own.AllowOnly({"pieces", "openings"});
    for (const char* key : {"pieces", "openings"}) {
        AddPieces(skeleton, costume.Optional(key), suit);
        AddPieces(skeleton, own.Optional(key), suit);
    }
    return suit;
}

}

Costume TailorCostume(const Node& body, const Node& costume, std::string_view creature, const std::string& texture) {
    costume.AllowOnly(
        {"about", "loose", "looser", "bare", "pieces", "openings", "for", "skin", "look", "markings", "paint"});
    // Skinned as the body is where it lies, the cloth bends as the fur under it does, and nothing shows through it.
    Skeleton skeleton = ReadSkeleton(body["bones"]);
    const Field suit = Cut(skeleton, costume, costume.Optional("for").Optional(creature));
    const Anatomy anatomy = BuildSkin(std::move(skeleton), suit, costume["skin"]);

    Node recipe = Node::Map({{"meshes", Node::Map({{"costume", Node::Map()}})}});
    Node look = costume.Get("look", Node::Map());
    look.Set("texture", texture);
    recipe.Set("look", look);
    if (body.Has("builds")) recipe.Set("builds", body["builds"]);

    CoatPainter painter(anatomy);
    painter.AddMarkings(costume["markings"]);
    return {AssembleModel(anatomy, recipe), painter.Paint({&costume["paint"]})};
}

}
