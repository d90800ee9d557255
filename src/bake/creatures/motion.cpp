/*
 * Turns the nodes of a recipe into functions of time that add their share to a pose, so several
 * can run on the same one. Reading and checking are done up front; the returned function holds the
 * poses already read and works out only weights and curves. Bones and dials are matched by index,
 * so the pose passed in must be laid out by the same book.
 */
#include "bake/creatures/motion.h"

#include <span>

#include "bake/creatures/curves.h"

namespace bake::inline creatures {
namespace {

struct Key {
    float time;
    Pose pose;
};

/// The slope between two others that keeps a curve from overshooting: flat at every turning point.
Vec3 GentleSlope(Vec3 before, Vec3 after) {
    Vec3 slope{0};
    for (int i = 0; i < 3; ++i) {
        // The harmonic mean leans towards the gentler slope: 1 and 3 give 2 * 3 / 4 = 1.5.
        // Opposite signs or a zero leave 0, which also keeps the divisor from being zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

/// The value that `pick` takes from a pose, between the second and the third of four keys.
Vec3 Ease(std::span<const Key, 4> keys, float time, const auto& pick) {
    const auto slope = [&](int i) {
        return (pick(keys[i + 1].pose) - pick(keys[i].pose)) / (keys[i + 1].time - keys[i].time);
    };
    const float span = keys[2].time - keys[1].time;
    // Slopes are per second while the curve runs from 0 to 1, hence the factor `span`.
    return Hermite(pick(keys[1].pose), GentleSlope(slope(0), slope(1)) * span, pick(keys[2].pose),
                   GentleSlope(slope(1), slope(2)) * span, Clamp01((time - keys[1].time) / span));
}

/// Adds two keys at either end, so that every moment of the clip has two before it and two after.
void Pad(std::vector<Key>& keys, Timing timing) {
    // A copy, because the first insertion shifts the indices in `keys` by two.
    const std::vector<Key> own = keys;
    const int count = int(own.size());
    const auto beyond = [&](int index) {
        // Rounds down below zero too: with three looping keys, -1 gives round -1, the last key one
        // length earlier. Without a loop the end keys repeat, which holds their poses.
        const int round = int(std::floor(float(index) / float(count)));
        Key key = own[timing.loops ? index - round * count : std::clamp(index, 0, count - 1)];
        key.time += timing.length * float(timing.loops ? round : index);
        return key;
    };
    keys.insert(keys.begin(), {beyond(-2), beyond(-1)});
    // A loop sampled at exactly its length, with a first key at 0, has already reached the key at
    // `count`, so two more must follow.
    keys.insert(keys.end(), {beyond(count), beyond(count + 1), beyond(count + 2)});
}

/// 1 within `span`, easing in and out just inside its ends.
float Window(Vec2 span, float time) {
    // A short span is shared between both ramps: from 1 to 1.3 the edge is 0.15, and the weight
    // touches 1 only at 1.15.
    const float edge = std::min(0.25f, (span.y - span.x) / 2);
    return glm::smoothstep(span.x, span.x + edge, time) * (1 - glm::smoothstep(span.y - edge, span.y, time));
}

struct Stride {
    /// The share of the cycle for which a paw is down, and how far the floor carries it meanwhile.
    float duty, stroke;
    float lift, curl;

    /// `phase` is 0 as the paw touches down.
    void Place(float phase, BonePose& paw) const {
        if (phase < duty) {
            paw.move.z += stroke * (0.5f - phase / duty);
            return;
        }
        constexpr float kFollowThrough = 0.6f;
        const float swing = (phase - duty) / (1 - duty);
        // The floor's pace is -stroke / duty per cycle, and (1 - duty) makes that the pace per
        // swing. Keeping 0.6 of it at both ends softens the change of direction.
        const float slope = -kFollowThrough * stroke / duty * (1 - duty);
        paw.move.z += Hermite(-stroke / 2, slope, stroke / 2, slope, swing);
        paw.move.y += lift * std::sin(kPi * swing);
        // The paw trails as it leaves the floor and is flat again before it lands.
        paw.turn.x += curl * std::sin(kPi * std::min(swing * 1.3f, 1.0f));
    }
};

}

Motion ReadKeys(const Node& node, const PoseBook& book, Timing timing) {
    std::vector<Key> keys;
    for (const Node& entry : node.RequireMap()) {
        Node stamp(entry.Key());
        stamp.SetWhere(entry.Where());
        const float time = stamp.As<float>();
        // Strictly rising times keep the divisions in Ease from meeting a span of zero.
        if (time < 0 || (!keys.empty() && time <= keys.back().time)) entry.Fail("keys must be in order of time");
        // In a loop of 2 seconds, a key at 2 would coincide with the key at 0 coming round again.
        if (timing.loops ? time >= timing.length : time > timing.length) entry.Fail("this key is past the clip's end");
        keys.push_back({time, book.Read(entry)});
    }
    if (keys.empty()) node.Fail("there are no keys");
    Pad(keys, timing);
    return [keys = std::move(keys)](float time, Pose& pose) {
        // The first key later than `time` must be the third of the four that Ease takes.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        const std::span<const Key, 4> around(next - 2, 4);
        for (size_t bone = 0; bone < pose.bones.size(); ++bone) {
            for (auto channel : kBoneChannels) {
                pose.bones[bone].*channel +=
                    Ease(around, time, [&](const Pose& key) { return key.bones[bone].*channel; });
            }
        }
        for (size_t dial = 0; dial < pose.dials.size(); ++dial) {
            pose.dials[dial] += Ease(around, time, [&](const Pose& key) { return key.dials[dial]; });
        }
    };
}

Motion ReadWave(const Node& node, const PoseBook& book, Timing timing) {
    node.AllowOnly({"swing", "pulse", "cycles", "hertz", "phase", "lag", "during"});
    const bool pulses = node.Has("pulse");
    const Pose full = book.Read(node[pulses ? "pulse" : "swing"]);
    // Rounding lets a loop end where it began: 0.4 hertz over 3 seconds is 1.2, so 1 cycle. An
    // explicit `cycles` is used as given.
    const float cycles = node.Get("cycles", std::max(std::round(node.Get("hertz", 0.0f) * timing.length), 1.0f));
    const float phase = node.Get("phase", 0.0f), lag = node.Get("lag", 0.0f);
    const Vec2 during = node.Get("during", Vec2(-1, timing.length + 1));
    // `bones` is held by reference, so the skeleton must outlive the motion.
    return [=, &bones = book.Bones().bones](float time, Pose& pose) {
        const auto weight = [&](int link) {
            // With a lag of 0.1, a bone at link 3 runs 0.3 of a cycle behind link 0.
            const float angle = 2 * kPi * (cycles * time / timing.length - phase - lag * float(link));
            return Window(during, time) * (pulses ? 0.5f - 0.5f * std::cos(angle) : std::sin(angle));
        };
        for (size_t bone = 0; bone < bones.size(); ++bone) {
            const float share = weight(bones[bone].link);
            for (auto channel : kBoneChannels) pose.bones[bone].*channel += full.bones[bone].*channel * share;
        }
        for (size_t dial = 0; dial < pose.dials.size(); ++dial) pose.dials[dial] += full.dials[dial] * weight(0);
    };
}

Motion ReadFlicks(const Node& node, const PoseBook& book) {
    constexpr float kIn = 0.07f, kHold = 0.04f, kOut = 0.12f;
    std::vector<Key> flicks;
    for (const Node& entry : node.RequireMap()) {
        Node whole;
        whole.Set(entry.Key(), 1).SetWhere(entry.Where());
        for (const Node& time : entry.RequireList()) flicks.push_back({time.As<float>(), book.Read(whole)});
    }
    return [=](float time, Pose& pose) {
        for (const Key& flick : flicks) {
            const float since = time - flick.time;
            // A flick at 1 starts at 0.93, is whole from 1 to 1.04 and gone by 1.16.
            pose.Add(flick.pose, glm::smoothstep(-kIn, 0.0f, since) - glm::smoothstep(kHold, kHold + kOut, since));
        }
    };
}

Motion ReadGait(const Node& node, const PoseBook& book, Timing timing) {
    node.AllowOnly({"speed", "duty", "lift", "curl", "down"});
    const float duty = node["duty"].As<float>();
    if (duty <= 0 || duty >= 1) node["duty"].Fail("a paw is down for a share of the stride between 0 and 1");
    // The floor passes under a paw for duty * length seconds: speed 1.5, length 0.8 and duty 0.5
    // make a stroke of 0.6.
    const Stride stride{duty, node["speed"].As<float>() * timing.length * duty, node["lift"].As<float>(),
                        node.Get("curl", 0.0f)};
    std::vector<std::pair<int, float>> touchdowns;
    for (const Node& entry : node["down"].RequireMap()) {
        for (int paw : book.Bones().Select(entry.Key(), entry)) touchdowns.emplace_back(paw, entry.As<float>());
    }
    return [=](float time, Pose& pose) {
        for (const auto& [paw, down] : touchdowns)
            stride.Place(glm::fract(time / timing.length - down), pose.bones[paw]);
    };
}

}
