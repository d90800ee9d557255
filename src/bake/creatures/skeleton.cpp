/*
 * Reads a creature's bones from a recipe into one flat list, along with the shapes that hang on
 * them. ReadSkeleton takes the entries in order and adds each once per side, and a parent is
 * looked up among the bones already added, so it has to be written before its children. Places and
 * shapes are written for the right side or the middle, and are mirrored as they are stored for the
 * left.
 */
#include "bake/creatures/skeleton.h"

#include <map>

namespace bake::inline creatures {
namespace {

constexpr float kOrdinarySoftness = 0.008f;

std::string Suffix(Side side) {
    return side == Side::Right ? "_r" : side == Side::Left ? "_l" : "";
}

Vec3 OnSide(Vec3 point, Side side) {
    return side == Side::Left ? MirrorPoint(point) : point;
}

Bend ReadBend(const Node& node) {
    static const std::map<std::string, Bend, std::less<>> kBends{
        {"forward", Bend::Forward}, {"back", Bend::Back}, {"up", Bend::Up}};
    const auto found = kBends.find(node.Text());
    if (found == kBends.end()) node.Fail("a limb bends 'forward', 'back' or 'up'");
    return found->second;
}

/// What the links of a chain have in common, which for a single bone is all but its place.
Bone ReadTraits(const Skeleton& skeleton, const Node& node, Side side) {
    Bone bone;
    bone.family = node.Key();
    bone.side = side;
    // The side lets a left bone name its parent without a suffix: 'leg' also finds 'leg_l'. The
    // bone itself is not in the list yet, so it cannot become its own parent.
    if (node.Has("parent")) bone.parent = skeleton.Find(node["parent"], side);
    bone.softness = node.Get("softness", kOrdinarySoftness);
    bone.hidden = node.Get("hidden", false);
    bone.steady = node.Get("steady", false);
    const Vec2 flop = node.Get("flop", Vec2(0));
    bone.flop = flop.x;
    bone.flopRate = flop.y;
    if (node.Has("reach")) {
        bone.reach = ReadBend(node["reach"]);
        // Passes a negative index through, so that the nested lookups below stop at -1 instead of
        // reading outside the list.
        const auto parentOf = [&](int index) { return index < 0 ? index : skeleton.bones[index].parent; };
        // With body 0, thigh 1 and shin 2, a paw on the shin climbs from 2 to 1 to 0 and passes. A
        // paw on the thigh climbs from 1 to 0 to -1 and fails.
        if (parentOf(parentOf(bone.parent)) < 0) node.Fail("a paw needs two bones and a body above it");
    }
    return bone;
}

void AddShape(Skeleton& skeleton, Shape shape, Side side) {
    // The shape hangs on the bone added last, so a bone must be pushed before its shapes. The
    // extra shapes of a chain thus all hang on its last link.
    shape.bone = int(skeleton.bones.size()) - 1;
    skeleton.field.shapes.push_back(side == Side::Left ? shape.Mirrored() : shape);
}

// Makes one link of each cone, from its `a` to its `b`. The bone is a copy that carries the shared
// traits from link to link, while its name, place and parent change.
void AddChain(Skeleton& skeleton, Bone bone, const Node& chain) {
    for (const Shape& cone : ReadShapes(chain)) {
        bone.name = bone.family + std::to_string(bone.link + 1) + Suffix(bone.side);
        bone.pivot = OnSide(cone.a, bone.side);
        bone.tip = OnSide(cone.b, bone.side);
        bone.thickness = cone.radiusB;
        skeleton.bones.push_back(bone);
        AddShape(skeleton, cone, bone.side);
        // The next link hangs on this one; only the first keeps the parent that the recipe names.
        bone.parent = int(skeleton.bones.size()) - 1;
        ++bone.link;
    }
}

void AddBone(Skeleton& skeleton, const Node& node, Side side) {
    Bone bone = ReadTraits(skeleton, node, side);
    if (node.Has("chain")) {
        AddChain(skeleton, bone, node["chain"]);
    } else {
        bone.name = bone.family + Suffix(side);
        bone.pivot = OnSide(node["at"].As<Vec3>(), side);
        // Only a floppy bone needs a tip here, so any other single bone keeps it at the origin.
        if (bone.flop > 0) bone.tip = OnSide(node["tip"].As<Vec3>(), side);
        skeleton.bones.push_back(bone);
    }
    for (const Node& entry : node.Optional("shapes")) {
        entry.AllowOnly({"at", "size", "line", "smooth", "squeeze", "turn", "blend", "carve", "mirror"});
        for (const Shape& shape : ReadShapes(entry)) {
            AddShape(skeleton, shape, side);
            // On a middle bone the copy hangs on the same bone, so one entry can shape both halves
            // of it.
            if (entry.Get("mirror", false)) AddShape(skeleton, shape, Side::Left);
        }
    }
}

}

std::vector<Side> SidesOf(const Node& node) {
    return node.Get("mirror", false) ? std::vector{Side::Right, Side::Left} : std::vector{Side::Middle};
}

std::vector<int> Skeleton::Select(std::string_view name, const Node& where) const {
    std::vector<int> found;
    for (int index = 0; index < int(bones.size()); ++index) {
        const Bone& bone = bones[index];
        const std::string suffix = Suffix(bone.side);
        // The second left link of 'ear' answers to 'ear2_l', 'ear', 'ear_l' and 'ear2'. The last
        // of these finds the right link too.
        if (bone.name == name || bone.family == name || bone.family + suffix == name ||
            bone.name == std::string(name) + suffix) {
            found.push_back(index);
        }
    }
    if (found.empty()) where.Fail("there is no bone '{}'", name);
    return found;
}

int Skeleton::Find(const Node& name, Side side) const {
    for (int index = 0; index < int(bones.size()); ++index) {
        if (bones[index].name == name.Text() || bones[index].name == name.Text() + Suffix(side)) return index;
    }
    name.Fail("there is no bone '{}'", name.Text());
}

std::vector<bool> Skeleton::Flags(const Node& names) const {
    std::vector<bool> flags(bones.size());
    for (const Node& name : names.RequireList()) {
        for (int bone : Select(name.Text(), name)) flags[bone] = true;
    }
    return flags;
}

Skeleton ReadSkeleton(const Node& bones) {
    Skeleton skeleton;
    for (const Node& node : bones.RequireMap()) {
        node.AllowOnly(
            {"parent", "at", "tip", "chain", "shapes", "mirror", "softness", "hidden", "steady", "flop", "reach"});
        const int first = int(skeleton.bones.size());
        const std::vector<Side> sides = SidesOf(node);
        for (Side side : sides) AddBone(skeleton, node, side);
        const int count = int(skeleton.bones.size()) - first;
        const int toTwin = count / int(sides.size());
        // Both sides add equally many bones in the same order, so a twin is half the run away. Six
        // bones from 5 on give a `toTwin` of 3: bone 5 gets 8, and bone 8 gets 5 + (3 + 3) % 6 =
        // 5. Without a mirror `toTwin` equals `count`, and each bone is its own twin.
        for (int i = 0; i < count; ++i) skeleton.bones[first + i].twin = first + (i + toTwin) % count;
    }
    if (skeleton.field.shapes.empty()) bones.Fail("a creature needs a shape");
    return skeleton;
}

}
