/*
 * Bakes clip recipes into keyframe tracks. Learn gathers poses, motions and clips by name;
 * ReadMotion turns a recipe into a function that adds to a pose at a given time, built from layers
 * that may themselves be other motions. BakeClip samples that function frame by frame, solves each
 * pose into a posture, adds follow-through, and passes each bone's values to AddTrack, which thins
 * them to the keys needed. The recipes are held by pointer, so Learn's nodes must stay alive until
 * BakeClips has run.
 */
#include "bake/creatures/choreographer.h"

namespace bake::inline creatures {
namespace {

constexpr int kDeepestNesting = 8;
constexpr float kFramesPerSecond = 30;
/// A stride or a punch is too quick for the ordinary rate.
constexpr int kFewestFrames = 32;

using Property = TrackData::Property;

// Packs any of the three properties into four numbers so that AddTrack can treat them alike. For
// position and scale the fourth is 0 and is never written out.
Vec4 ValueOf(const Placement& placement, Property property) {
    if (property != Property::Rotation)
        return {property == Property::Position ? placement.position : placement.scale, 0};
    const Quat rotation = placement.rotation;
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// Whether a straight line from one frame to another passes close by all those between.
bool IsStraight(const std::vector<Vec4>& values, size_t from, size_t to, float tolerance) {
    for (size_t i = from + 1; i < to; ++i) {
        const Vec4 between = glm::mix(values[from], values[to], float(i - from) / float(to - from));
        if (glm::distance(between, values[i]) > tolerance) return false;
    }
    return true;
}

/// Adds a track with only the keys that it needs, or none if it never leaves its value at rest.
void AddTrack(ClipData& clip, TrackData track, std::vector<Vec4> values, Vec4 rest, float length) {
    const bool rotates = track.property == Property::Rotation;
    const float tolerance = track.property == Property::Position ? 0.0001f : 0.001f;
    for (size_t i = 0; rotates && i < values.size(); ++i) {
        // q and -q are the same rotation, but blending between opposite signs would pass through a
        // wrong one. Each value is turned to the side of the one before, and the first to that of
        // the rest, which also makes the comparison with the rest below valid.
        if (glm::dot(values[i], i > 0 ? values[i - 1] : rest) < 0) values[i] = -values[i];
    }
    if (std::ranges::all_of(values, [&](Vec4 value) { return glm::distance(value, rest) < tolerance; })) return;
    const size_t last = values.size() - 1;
    for (size_t frame = 0, kept = 0; frame <= last; ++frame) {
        // Skips a frame while a straight line from the last kept key to the following frame still
        // fits all between. For 0, 1, 2, 3, 3, 3 the kept frames are 0, 3 and 5. The first and
        // last are always kept.
        if (frame > 0 && frame < last && IsStraight(values, kept, frame + 1, tolerance)) continue;
        kept = frame;
        track.times.push_back(length * float(frame) / float(last));
        for (int i = 0; i < (rotates ? 4 : 3); ++i) track.values.push_back(values[frame][i]);
    }
    clip.tracks.push_back(std::move(track));
}

/// 1 in the middle of a clip, easing from and to 0 over the seconds given for its start and its end.
float Fade(Vec2 seconds, float time, float length) {
    // A span of 0 means no fade at that end. With 0.2 at the start, the ease is 0.5 at 0.1
    // seconds.
    const auto ease = [](float span, float elapsed) { return span > 0 ? glm::smoothstep(0.0f, span, elapsed) : 1; };
    return ease(seconds.x, time) * ease(seconds.y, length - time);
}

}

void Choreographer::Learn(const Node& recipe) {
    recipe.AllowOnly({"include", "poses", "dials", "motions", "clips"});
    book.Learn(recipe);
    for (const Node& motion : recipe.Optional("motions").RequireMap()) motions[motion.Key()] = &motion;
    // Clips are also entered among the motions, so `like` can name either. Within one recipe a
    // clip takes the place of a motion with the same name.
    for (const Node& clip : recipe.Optional("clips").RequireMap()) motions[clip.Key()] = clips[clip.Key()] = &clip;
}

std::vector<ClipData> Choreographer::BakeClips() const {
    std::vector<ClipData> baked;
    for (const auto& [name, clip] : clips) baked.push_back(BakeClip(*clip));
    return baked;
}

const Node& Choreographer::Named(const Node& name) const {
    const auto found = motions.find(name.Text());
    if (found == motions.end()) name.Fail("there is no motion or clip '{}'", name.Text());
    return *found->second;
}

// Follows only the first name of each `like` list. It gives up after 8 steps, so a circle of names
// ends too. The node returned may still lack the setting, and the caller's Get then supplies the
// default.
const Node& Choreographer::Inherited(const Node& clip, std::string_view setting) const {
    const Node* node = &clip;
    for (int depth = 0; depth < kDeepestNesting && !node->Has(setting) && node->Has("like"); ++depth) {
        node = &Named((*node)["like"].At(0));
    }
    return *node;
}

Motion Choreographer::ReadMotion(const Node& node, Timing timing, int depth) const {
    node.AllowOnly({"length", "loop", "floor", "like", "hold", "keys", "waves", "flicks", "gait", "fade", "mirror"});
    // Depth 8 is still allowed and 9 fails, which stops motions that name each other from
    // recursing without end.
    if (depth > kDeepestNesting) node.Fail("'{}' is like itself", node.Key());
    std::vector<Motion> layers;
    // The clip's own timing is passed down, so a motion borrowed through `like` is fitted to this
    // clip's length and loop, not to its own.
    for (const Node& name : node.Optional("like").RequireList())
        layers.push_back(ReadMotion(Named(name), timing, depth + 1));
    for (const Node& wave : node.Optional("waves").RequireList()) layers.push_back(ReadWave(wave, book, timing));
    if (node.Has("keys")) layers.push_back(ReadKeys(node["keys"], book, timing));
    if (node.Has("flicks")) layers.push_back(ReadFlicks(node["flicks"], book));
    if (node.Has("gait")) layers.push_back(ReadGait(node["gait"], book, timing));
    // The function keeps `this` for the pose book, so it must not outlive the choreographer. It
    // owns its layers and its held pose.
    return [this, timing, layers = std::move(layers), held = book.Read(node.Optional("hold")),
            fade = node.Get("fade", Vec2(0)), mirror = node.Get("mirror", false)](float time, Pose& pose) {
        // Layers add to a fresh copy of the held pose, not to the caller's. Mirroring and fading
        // therefore act on this motion as a whole and leave what the caller had already added
        // untouched.
        Pose own = held;
        for (const Motion& layer : layers) layer(time, own);
        pose.Add(mirror ? book.Mirrored(own) : own, Fade(fade, time, timing.length));
    };
}

ClipData Choreographer::BakeClip(const Node& node) const {
    const Timing timing{Inherited(node, "length").Get("length", 0.0f), Inherited(node, "loop").Get("loop", false)};
    if (timing.length <= 0) node.Fail("the clip '{}' needs a length", node.Key());
    const Motion motion = ReadMotion(node, timing, 0);
    // At 30 frames a second, 2 seconds give 60 steps, while half a second would give 15 and is
    // raised to 32. This also keeps `last` above 0 for the divisions by it.
    const int last = std::max(int(std::lround(timing.length * kFramesPerSecond)), kFewestFrames);
    std::vector<Posture> frames;
    for (int frame = 0; frame <= last; ++frame) {
        Pose pose = book.Rest();
        // In a loop the final frame wraps to time 0 and so repeats the first pose, which closes
        // the loop.
        motion(timing.length * float(timing.loops ? frame % last : frame) / float(last), pose);
        // Comes after the motion, so that the dials are applied to the sum of all the layers.
        book.ApplyDials(pose);
        frames.push_back(Solve(skeleton, pose));
    }
    // Works on the whole run of solved postures, so it must follow the sampling and precede the
    // tracks. A clip without a floor gets one at minus infinity, which nothing can reach.
    AddFollowThrough(skeleton, frames, timing, Inherited(node, "floor").Get("floor", true) ? 0 : -kInfinity);

    ClipData clip{node.Key(), timing.loops, {}};
    const Posture rest = Solve(skeleton, book.Rest());
    for (int bone = 0; bone < int(rest.size()); ++bone) {
        for (Property property : {Property::Position, Property::Rotation, Property::Scale}) {
            std::vector<Vec4> values;
            for (const Posture& posture : frames) values.push_back(ValueOf(Local(skeleton, posture, bone), property));
            AddTrack(clip, {bone, property, {}, {}}, std::move(values), ValueOf(Local(skeleton, rest, bone), property),
                     timing.length);
        }
    }
    return clip;
}

}
