/*
 * Turns the clips of a loaded model into tracks of keys, and samples a track at a time.
 * `FromModel` makes two passes: the first converts each clip while gathering one list of rest
 * values shared by the whole model, and the second gives each clip the channels it lacks. The
 * second cannot be merged into the first, as the list is complete only after the last clip.
 */
#include "engine/animation/clip.h"

namespace engine::inline animation {
namespace {

using Property = Channel::Property;

/// Takes `count` numbers from each key, starting at `first`.
Curve ToCurve(const TrackData& data, size_t first, size_t count) {
    Curve curve;
    // The values of all keys lie in one flat array. With 2 keys and 10 values the stride is 5, so
    // number 3 of key 1 is at 1 * 5 + 3 = 8. There must be at least one key, or this divides by
    // zero; `FromModel` skips empty tracks.
    const size_t stride = data.values.size() / data.times.size();
    for (size_t key = 0; key < data.times.size(); ++key) {
        Vec4 value(0);
        for (size_t i = 0; i < count && first + i < stride; ++i) value[i] = data.values[key * stride + first + i];
        curve.keys.push_back({data.times[key], value});
    }
    return curve;
}

/// A quaternion and its negative are the same rotation; neighbouring keys must agree, or it goes the long way round.
Curve TakingShortTurns(Curve curve) {
    // Each key is compared with the one before it after that one was settled, so a flip carries on
    // down the curve.
    for (size_t key = 1; key < curve.keys.size(); ++key) {
        if (glm::dot(curve.keys[key - 1].value, curve.keys[key].value) < 0) curve.keys[key].value *= -1.0f;
    }
    return curve;
}

/// Adds tracks to a clip, and notes the rest value of each channel that it meets.
void Convert(const ModelData& model, const TrackData& data, Clip& clip, std::vector<Track>& rests) {
    const auto add = [&](Channel channel, Curve curve, Vec4 rest) {
        // One rest per channel is enough, however many clips animate it.
        if (std::ranges::find(rests, channel, &Track::channel) == rests.end()) {
            rests.push_back({channel, Curve{{{0, rest}}}});
        }
        clip.tracks.push_back({std::move(channel), std::move(curve)});
    };
    const NodeData& node = model.nodes.at(data.node);
    switch (data.property) {
        case TrackData::Property::Position:
            return add({node.name, Property::Position}, ToCurve(data, 0, 3), Vec4(node.position, 0));
        case TrackData::Property::Rotation:
            return add({node.name, Property::Rotation}, TakingShortTurns(ToCurve(data, 0, 4)), ToVec4(node.rotation));
        case TrackData::Property::Scale:
            return add({node.name, Property::Scale}, ToCurve(data, 0, 3), Vec4(node.scale, 0));
        case TrackData::Property::BlendShapes:
            // Each shape becomes a track of its own, cut from one column of the shared data, and
            // rests at 0.
            size_t index = 0;
            for (const std::string& shape : model.meshes.at(node.mesh).blendShapeNames) {
                add({node.name, Property::BlendShape, "", shape}, ToCurve(data, index++, 1), Vec4(0));
            }
    }
}

}

Vec4 Track::At(float time) const {
    const Vec4 value = curve.At(time);
    // Angles are interpolated before they are converted, so keys of 0 and 720 degrees make two
    // full turns; as quaternions they would be the same rotation.
    return euler ? ToVec4(FromEuler(Vec3(value))) : value;
}

std::vector<Clip> Clip::FromModel(const ModelData& model) {
    std::vector<Clip> clips;
    std::vector<Track> rests;
    for (const ClipData& data : model.clips) {
        Clip& clip = clips.emplace_back();
        clip.name = data.name;
        clip.loops = data.loops;
        for (const TrackData& track : data.tracks) {
            if (track.times.empty()) continue;
            clip.length = std::max(clip.length, track.times.back());
            Convert(model, track, clip, rests);
        }
    }
    for (Clip& clip : clips) {
        for (const Track& rest : rests) {
            if (std::ranges::find(clip.tracks, rest.channel, &Track::channel) == clip.tracks.end()) {
                // A rest is a curve with a single key, which gives the same value at any time.
                clip.tracks.push_back(rest);
            }
        }
    }
    return clips;
}

}
