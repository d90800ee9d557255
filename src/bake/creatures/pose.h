#pragma once

#include <map>

#include "bake/creatures/skeleton.h"

namespace bake::inline creatures {

/// What a pose does to one bone. All of it is a difference from rest, so that poses add up.
struct BonePose {
    /// Euler angles. A paw's are against the floor, or against its body as far as it is carried.
    Vec3 turn{0};
    /// For a paw, moves the place that its limb reaches for.
    Vec3 move{0};
    Vec3 grow{0};
    /// In x: how far a paw goes with the body (1) instead of staying on the floor (0).
    Vec3 carry{0};
};

inline constexpr std::array kBoneChannels{&BonePose::turn, &BonePose::move, &BonePose::grow, &BonePose::carry};

struct Pose {
    std::vector<BonePose> bones;
    /// How far each dial is turned, in x.
    std::vector<Vec3> dials;

    void Add(const Pose& other, float weight);
};

/// The named poses and dials of one creature, and the reader of poses that use them.
class PoseBook {
public:
    explicit PoseBook(const Skeleton& skeleton) : skeleton(skeleton) {}

    /// Learns the `poses` and `dials` of a recipe that outlives the book, replacing those of the same names.
    void Learn(const Node& recipe);

    Pose Rest() const;
    /// Reads a map whose keys are a named pose or a dial with its weight, or `bone`, `bone.move`, `bone.grow`,
    /// `bone.carry`. A name without a side sets the right side and mirrors it to the left.
    Pose Read(const Node& node) const { return Read(node, 0); }
    Pose Mirrored(const Pose& pose) const;
    /// Adds what the dials do to the bones. A dial works in stages, as an eye first narrows and then turns to a line.
    void ApplyDials(Pose& pose) const;
    const Skeleton& Bones() const { return skeleton; }

private:
    Pose Read(const Node& node, int depth) const;
    void ReadBones(const Node& entry, Pose& pose) const;

    const Skeleton& skeleton;
    std::map<std::string, const Node*> poses;
    std::map<std::string, const Node*> dials;
};

}
