/*
 * Reads poses from a recipe as sums of named poses, dials and single bones, and mirrors them or
 * turns dials into bone changes. The book keeps pointers into the recipe, and a dial's slot in a
 * pose is its place in the sorted map. Learning a new dial can therefore shift the slots, so all
 * recipes must be learnt before poses are read.
 */
#include "bake/creatures/pose.h"

namespace bake::inline creatures {
namespace {

constexpr int kDeepestNesting = 8;

// Growing and carrying have no side, so they stay as they are.
BonePose OtherSide(BonePose pose) {
    pose.turn = MirrorAngles(pose.turn);
    pose.move = MirrorPoint(pose.move);
    return pose;
}

Vec3 BonePose::*ChannelNamed(std::string_view name, const Node& where) {
    if (name.empty()) return &BonePose::turn;
    if (name == ".move") return &BonePose::move;
    if (name == ".grow") return &BonePose::grow;
    if (name == ".carry") return &BonePose::carry;
    where.Fail("a bone has .move, .grow and .carry, but no '{}'", name);
}

}

void Pose::Add(const Pose& other, float weight) {
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        for (auto channel : kBoneChannels) bones[bone].*channel += other.bones[bone].*channel * weight;
    }
    for (size_t dial = 0; dial < dials.size(); ++dial) dials[dial] += other.dials[dial] * weight;
}

void PoseBook::Learn(const Node& recipe) {
    for (const Node& pose : recipe.Optional("poses").RequireMap()) poses[pose.Key()] = &pose;
    for (const Node& dial : recipe.Optional("dials").RequireMap()) dials[dial.Key()] = &dial;
}

Pose PoseBook::Rest() const {
    return {std::vector<BonePose>(skeleton.bones.size()), std::vector<Vec3>(dials.size(), Vec3(0))};
}

Pose PoseBook::Read(const Node& node, int depth) const {
    if (depth > kDeepestNesting) node.Fail("the pose '{}' is made of itself", node.Key());
    Pose pose = Rest();
    for (const Node& entry : node.RequireMap()) {
        if (const auto named = poses.find(entry.Key()); named != poses.end()) {
            // Weights multiply through the nesting: half of a pose that takes half of another adds
            // a quarter of that one.
            pose.Add(Read(*named->second, depth + 1), entry.As<float>());
        } else if (const auto dial = dials.find(entry.Key()); dial != dials.end()) {
            pose.dials[std::distance(dials.begin(), dial)].x += entry.As<float>();
        } else {
            ReadBones(entry, pose);
        }
    }
    return pose;
}

void PoseBook::ReadBones(const Node& entry, Pose& pose) const {
    const std::string_view key = entry.Key();
    const std::string_view name = key.substr(0, key.find('.'));
    // "ear_l.move" leaves ".move" here; a key without a dot leaves nothing, which means a turn.
    const auto channel = ChannelNamed(key.substr(name.size()), entry);
    BonePose change;
    change.*channel = entry.As<Vec3>();
    for (int bone : skeleton.Select(name, entry)) {
        // A name that ends in "_l" is already given for the left side and is taken as written.
        const bool mirror = skeleton.bones[bone].side == Side::Left && !name.ends_with("_l");
        pose.bones[bone].*channel += (mirror ? OtherSide(change) : change).*channel;
    }
}

Pose PoseBook::Mirrored(const Pose& pose) const {
    Pose other = pose;
    // Reads from `pose` and writes to the copy, so that swapping twins overwrites nothing still
    // needed.
    for (size_t bone = 0; bone < pose.bones.size(); ++bone)
        other.bones[skeleton.bones[bone].twin] = OtherSide(pose.bones[bone]);
    return other;
}

void PoseBook::ApplyDials(Pose& pose) const {
    size_t index = 0;
    for (const auto& [name, stages] : dials) {
        // The index must advance even for a dial that is skipped, to stay in step with the map.
        // Dial values are left in place, so a second call would add the stages again.
        const float value = pose.dials[index++].x;
        if (value <= 0) continue;
        for (const Node& stage : stages->RequireList()) {
            const Vec2 span = stage["over"].As<Vec2>();
            pose.Add(Read(stage["pose"]), InverseLerp(span.x, span.y, value));
        }
    }
}

}
