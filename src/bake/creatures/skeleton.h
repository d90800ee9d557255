#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/creatures/field.h"

namespace bake::inline creatures {

enum class Side { Middle, Right, Left };

/// Which way the middle joint of a limb points: a leg that reaches out sideways, as a spider's does, bends up.
enum class Bend { Forward, Back, Up };

/// A joint. At rest no bone is turned, so all of them share the model's axes.
struct Bone {
    /// "ear2_l": the family, the link's number in a chain, and the side.
    std::string name;
    std::string family;
    Side side = Side::Middle;
    /// Counts from 0 along a chain.
    int link = 0;
    int parent = -1;
    /// The same bone on the other side, or itself.
    int twin = 0;
    /// The pivot, and the end that trails behind if the bone is floppy, on the resting body.
    Vec3 pivot{0}, tip{0};
    /// The distance over which its hold on the skin falls by a factor of e.
    float softness = 0;
    /// Scaled to nothing at rest, like a shut eye's lashes.
    bool hidden = false;
    /// Posed against the first bone, which stands for the floor, and not its parent, as an animal holds its head.
    bool steady = false;
    /// How far it follows a spring instead of its pose, from 0 to 1, and the spring's rate in hertz.
    float flop = 0, flopRate = 0;
    /// The height above the floor below which a floppy tip does not go.
    float thickness = 0;
    /// Makes this the paw of a limb, whose two bones above it are turned to reach it.
    std::optional<Bend> reach;
};

/// The bones, parents first, and the solid that their shapes make.
struct Skeleton {
    std::vector<Bone> bones;
    Field field;

    /// The bones that a name stands for: one bone, a chain, or both sides of either. Fails at `where` if none.
    std::vector<int> Select(std::string_view name, const Node& where) const;
    /// The one bone of this name, or its version for `side`.
    int Find(const Node& name, Side side) const;
    /// A flag for each bone, set for those named in the list.
    std::vector<bool> Flags(const Node& names) const;
};

Skeleton ReadSkeleton(const Node& bones);

/// Right and left for a piece of a recipe with `mirror`, else the middle alone.
std::vector<Side> SidesOf(const Node& node);

}
