#pragma once

#include <variant>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine::inline render {
class SkinnedMeshRenderer;
}

namespace engine::inline animation {

/// What a channel names, found below an animated object. Whatever its type, it is read and written as four numbers.
class ChannelTarget {
public:
    ChannelTarget(Object& root, const Channel& channel);

    /// Whether it was found, and is still there.
    bool Exists() const;
    bool IsRotation() const { return property == Channel::Property::Rotation; }
    Vec4 Read() const;
    void Write(Vec4 value) const;

private:
    using Field = std::variant<float*, int*, bool*, Vec2*, Vec3*, Vec4*, Color*>;

    void FindField(const Channel& channel);
    void FindBlendShape(const Channel& channel);
    SkinnedMeshRenderer& Skin() const;

    Channel::Property property;
    Ref<Object> object;
    Ref<Component> component;
    Field field;
    int blendShape = 0;
};

}
