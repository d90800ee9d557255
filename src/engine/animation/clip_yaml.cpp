/*
 * Builds a clip from hand-written key frames. `Clip::Read` takes the settings and root motion
 * first, then makes one track from each entry under each object, and works out the length as it
 * goes. Content that does not fit is refused with an error at its place in the source, so keys
 * that get through are in order of time.
 */
#include "engine/animation/clip.h"

namespace engine::inline animation {
namespace {

using Property = Channel::Property;

constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"linear", Easing::Linear}, {"step", Easing::Step},       {"in", Easing::In},
    {"out", Easing::Out},       {"inOut", Easing::InOut},     {"back", Easing::Back},
    {"bounce", Easing::Bounce}, {"elastic", Easing::Elastic}, {"spline", Easing::Spline}};

constexpr std::pair<std::string_view, Property> kObjectProperties[] = {{"position", Property::Position},
                                                                       {"rotation", Property::Rotation},
                                                                       {"scale", Property::Scale},
                                                                       {"active", Property::Active}};

Easing ReadEasing(const Node& node) {
    for (const auto& [name, easing] : kEasings) {
        if (name == node.Text()) return easing;
    }
    node.Fail("there is no easing named '{}'", node.Text());
}

bool IsBool(const Node& node) {
    return node.IsScalar() && (node.Text() == "true" || node.Text() == "false");
}

// The order of the tests matters: a bool, then a colour, then a plain number, which fills all four
// components.
Vec4 ReadValue(const Node& node) {
    if (IsBool(node)) return Vec4(node.As<bool>());
    if (node.IsScalar()) {
        const std::optional<Color> color = Color::Parse(node.Text());
        return color ? color->ToVec4() : Vec4(node.As<float>());
    }
    if (node.Size() < 2 || node.Size() > 4) node.Fail("expected from two to four numbers");
    // The last component starts at 1, so a colour written as three numbers is opaque; [3, 4]
    // becomes (3, 4, 0, 1).
    Vec4 value(0, 0, 0, 1);
    for (size_t i = 0; i < node.Size(); ++i) value[i] = node.At(i).As<float>();
    return value;
}

Curve ReadCurve(const Node& node, Easing usual) {
    Curve curve;
    for (const Node& key : node.RequireList()) {
        if (!key.IsList() || key.Size() < 2 || key.Size() > 3)
            key.Fail("a key is [time, value] or [time, value, easing]");
        const float time = key.At(0).As<float>();
        // Times must strictly increase, because `Curve::At` divides by the gap between two keys
        // and searches them as a sorted list.
        if (time < 0 || (!curve.keys.empty() && time <= curve.keys.back().time)) key.Fail("keys must go on in time");
        // A key's easing shapes the stretch that leads up to it. A bool always steps, even if the
        // key names another easing, so it holds its old value until the key is reached.
        const Easing easing = IsBool(key.At(1)) ? Easing::Step : key.Size() == 3 ? ReadEasing(key.At(2)) : usual;
        curve.keys.push_back({time, ReadValue(key.At(1)), easing});
    }
    return curve;
}

Channel ReadChannel(const Node& object, const Node& track) {
    // An empty name is how a channel refers to the animated object itself.
    const std::string target = object.Key() == "." ? "" : object.Key();
    const std::string& name = track.Key();
    for (const auto& [known, property] : kObjectProperties) {
        if (known == name) return {target, property};
    }
    // Only the first dot splits the name, so "shape.a.b" is the blend shape "a.b", and
    // "Light.intensity" is the field `intensity` of a `Light`.
    const size_t dot = name.find('.');
    if (dot == std::string::npos) track.Fail("'{}' is not a property, a shape.NAME or a Component.field", name);
    const std::string owner = name.substr(0, dot);
    if (owner == "shape") return {target, Property::BlendShape, "", name.substr(dot + 1)};
    return {target, Property::Field, owner, name.substr(dot + 1)};
}

}

void Decode(const Node& node, AnimationEvent& event) {
    node.AllowOnly({"time", "message", "value"});
    // The place is kept because the event's time can be checked only once the clip's length is
    // known.
    event = {node["time"].As<float>(), node["message"].Text(), node.Optional("value"), node.Where()};
}

Clip Clip::Read(std::string name, const Node& node) {
    node.AllowOnly({"loop", "length", "ease", "objects", "events", "motion", "turn"});
    const Easing easing = node.Has("ease") ? ReadEasing(node["ease"]) : Easing::InOut;
    Clip clip{.name = std::move(name),
              .loops = node.Get("loop", false),
              .tracks = {},
              .events = node.Optional("events").As<std::vector<AnimationEvent>>(),
              .motion = ReadCurve(node.Optional("motion"), easing),
              .turn = ReadCurve(node.Optional("turn"), easing)};
    // The length grows to the latest last key of any track or root motion curve; empty curves add
    // nothing.
    const auto cover = [&](const Curve& curve) {
        if (!curve.keys.empty()) clip.length = std::max(clip.length, curve.keys.back().time);
    };
    for (const Node& object : node.Optional("objects").RequireMap()) {
        for (const Node& track : object.RequireMap()) {
            if (track.Size() == 0) track.Fail("a track needs keys");
            // Hand-written rotations are Euler angles, and the flag makes `Track::At` convert them
            // after sampling.
            clip.tracks.push_back(
                {ReadChannel(object, track), ReadCurve(track, easing), track.Key() == "rotation", track.Where()});
            cover(clip.tracks.back().curve);
        }
    }
    cover(clip.motion);
    cover(clip.turn);
    // A written length overrules the keys. If they end at 1.2 and it says 2, the last values hold
    // for the remaining 0.8 seconds. The event check below must come after this, as it needs the
    // final length.
    clip.length = node.Get("length", clip.length);
    for (const AnimationEvent& event : clip.events) {
        // Both ends are allowed, so an event may sit exactly at the clip's length.
        if (event.time < 0 || event.time > clip.length)
            throw ContentError(event.where, "the event is outside its clip");
    }
    return clip;
}

}
