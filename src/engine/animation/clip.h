#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/model_data.h"
#include "engine/core/node.h"

namespace engine::inline animation {

/// One thing that a clip can change.
struct Channel {
    enum class Property : uint8_t { Position, Rotation, Scale, Active, BlendShape, Field };

    /// The name of an object below the animated one, or empty for the animated object itself.
    std::string object;
    Property property = Property::Position;
    /// The type of the component that has the field.
    std::string component = {};
    /// The name of the field or of the blend shape.
    std::string name = {};

    bool operator==(const Channel&) const = default;
};

/// A rotation as the four numbers that animation blends, and back.
inline Vec4 ToVec4(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat ToRotation(Vec4 value) {
    return glm::normalize(Quat(value.w, value.x, value.y, value.z));
}

struct Track {
    /// A rotation comes as a quaternion, however it was keyed.
    Vec4 At(float time) const;

    Channel channel;
    Curve curve;
    /// The keys are Euler angles, which can wind through whole turns.
    bool euler = false;
    Location where = {};
};

/// A message that the animated object gets as the animation passes a moment.
struct AnimationEvent {
    float time = 0;
    std::string message;
    /// Its argument, or null for none.
    Node value = {};
    Location where = {};
};

void Decode(const Node& node, AnimationEvent& event);

/// Key frames for an object and those below it.
struct Clip {
    /// Reads hand-written key frames.
    static Clip Read(std::string name, const Node& node);
    /// All the clips of a model. Each gets the rest value of whatever only the others animate, so that it gives the
    /// same pose no matter what played before it.
    static std::vector<Clip> FromModel(const ModelData& model);

    std::string name;
    /// In seconds.
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
    /// Root motion: the metres travelled so far along the object's own axes, and the degrees turned about its Y.
    Curve motion, turn;
};

/// The asset that is all the clips of a model; "path#name" is the `Asset<Clip>` of one of them.
struct ModelClips {
    std::vector<Clip> clips;
};

}
