/*
 * Mixes weighted clip samples into one value for each animated channel and writes it to the scene.
 * `Apply` gathers the sums through `Add`; `Show` then tops them up with the rest value, mixes in
 * the pose from before a jump and clears them for the next frame. `CatchUp` must come before the
 * `Apply` that brings the jump, since it copies what was last shown.
 */
#include "engine/animation/pose.h"

namespace engine::inline animation {
namespace {

/// Of the two quaternions for a rotation, the one that blends with `other` the short way round.
Vec4 Facing(Vec4 rotation, Vec4 other) {
    // Both signs mean the same rotation, but opposite ones would cancel out in a sum. Against a
    // sum still at zero the dot is 0, so the first value stays as it is.
    return glm::dot(rotation, other) < 0 ? -rotation : rotation;
}

}

void Pose::Apply(Object& root, std::span<const ClipSample> samples, float deltaTime) {
    for (const ClipSample& sample : samples) {
        const std::vector<size_t>& indices = EntriesOf(root, *sample.clip);
        const float time = sample.span.Position();
        for (size_t i = 0; i < indices.size(); ++i) {
            Add(entries[indices[i]], sample.clip->tracks[i].At(time), sample.weight);
        }
    }
    catchUpLeft = std::max(catchUpLeft - deltaTime, 0.0f);
    // With 0.05 of 0.2 seconds left, this eases at 0.75.
    const float caughtUp = catchUpLeft > 0 ? Ease(Easing::InOut, 1 - catchUpLeft / catchUpSeconds) : 1;
    for (Entry& entry : entries) Show(entry, caughtUp);
    hasShown = true;
}

void Pose::CatchUp(float seconds) {
    catchUpSeconds = catchUpLeft = hasShown ? seconds : 0;
    for (Entry& entry : entries) entry.beforeJump = entry.shown;
}

void Pose::ForgetShown() {
    hasShown = false;
    catchUpLeft = 0;
}

const std::vector<size_t>& Pose::EntriesOf(Object& root, const Clip& clip) {
    const auto [found, isNew] = entriesOfClip.try_emplace(&clip);
    if (!isNew) return found->second;

    for (const Track& track : clip.tracks) {
        const size_t index = std::ranges::find(entries, track.channel, &Entry::channel) - entries.begin();
        found->second.push_back(index);
        // A live entry is kept, as reading its rest again could take an animated value for it.
        if (index < entries.size() && entries[index].target.Exists()) continue;

        const ChannelTarget target(root, track.channel);
        const Vec4 rest = target.Exists() ? target.Read() : Vec4(0);
        const Entry entry{track.channel, target, rest, rest, rest};
        if (index < entries.size()) {
            entries[index] = entry;
        } else {
            entries.push_back(entry);
        }
    }
    return found->second;
}

void Pose::Add(Entry& entry, Vec4 value, float weight) {
    entry.sum += (entry.target.IsRotation() ? Facing(value, entry.sum) : value) * weight;
    entry.weight += weight;
}

void Pose::Show(Entry& entry, float caughtUp) {
    const bool isDriven = entry.weight > 0;
    if (!isDriven && !entry.awayFromRest) return;
    // Turns false only on the frame that writes the plain rest value.
    entry.awayFromRest = isDriven || caughtUp < 1;

    // Weights of 0.7 leave 0.3 to the rest value.
    Add(entry, entry.rest, std::max(1 - entry.weight, 0.0f));
    entry.sum *= caughtUp;
    Add(entry, entry.beforeJump, 1 - caughtUp);
    entry.shown = entry.target.IsRotation() ? glm::normalize(entry.sum) : entry.sum;
    entry.sum = Vec4(0);
    entry.weight = 0;
    if (entry.target.Exists()) entry.target.Write(entry.shown);
}

}
