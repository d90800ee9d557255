#pragma once

#include "bake/creatures/posture.h"
#include "engine/core/model_data.h"

namespace bake::inline creatures {

/// Turns a creature's clip recipes into clips. A track's node is its bone's index.
class Choreographer {
public:
    explicit Choreographer(const Skeleton& skeleton) : skeleton(skeleton), book(skeleton) {}

    /// Learns a recipe's poses, dials, motions and clips, replacing those of the same names. It must outlive this.
    void Learn(const Node& recipe);
    std::vector<ClipData> BakeClips() const;

private:
    ClipData BakeClip(const Node& clip) const;
    Motion ReadMotion(const Node& node, Timing timing, int depth) const;
    const Node& Named(const Node& name) const;
    /// A clip's setting, or else that of the first thing that it is `like`.
    const Node& Inherited(const Node& clip, std::string_view setting) const;

    const Skeleton& skeleton;
    PoseBook book;
    std::map<std::string, const Node*> motions;
    std::map<std::string, const Node*> clips;
};

}
