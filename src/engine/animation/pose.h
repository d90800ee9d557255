#pragma once

#include <span>
#include <unordered_map>

#include "engine/animation/channel_target.h"
#include "engine/animation/clip_sample.h"

namespace engine::inline animation {

/// Mixes clips and writes the result to an object and those below it. What the clips stop animating goes back to the
/// value that it had before they started, and is then left alone.
class Pose {
public:
    void Apply(Object& root, std::span<const ClipSample> samples, float deltaTime);
    /// Hides a jump: the poses to come set out from the one shown last, and take this long to get clear of it.
    void CatchUp(float seconds);
    /// Makes it look afresh for what each clip animates. Call it before a clip that it has seen may be freed.
    void ForgetClips() { entriesOfClip.clear(); }
    /// Nobody saw the last pose, so there is nothing to catch up from.
    void ForgetShown();

private:
    struct Entry {
        Channel channel;
        ChannelTarget target;
        Vec4 rest{0};
        Vec4 shown{0};
        Vec4 beforeJump{0};
        /// This frame's weighted sum, and the sum of its weights.
        Vec4 sum{0};
        float weight = 0;
        bool awayFromRest = false;
    };

    /// For each track, its index in `entries`.
    const std::vector<size_t>& EntriesOf(Object& root, const Clip& clip);
    static void Add(Entry& entry, Vec4 value, float weight);
    static void Show(Entry& entry, float caughtUp);

    std::vector<Entry> entries;
    std::unordered_map<const Clip*, std::vector<size_t>> entriesOfClip;
    float catchUpSeconds = 0;
    float catchUpLeft = 0;
    bool hasShown = false;
};

}
