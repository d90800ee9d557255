/*
 * Resolves a channel to something live in the scene, then carries values between that and a Vec4.
 * The constructor settles on an object first, and for a field or blend shape goes on to find the
 * component that owns it. Reading and writing then go straight to what was found, with no check of
 * their own, so `Exists` has to hold before either is called.
 */
#include "engine/animation/channel_target.h"

#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/type_info.h"

namespace engine::inline animation {
namespace {

using Property = Channel::Property;

/// Clips key a blend shape from 0 to 1.
constexpr float kFullShape = SkinnedMeshRenderer::kFullWeight;

// A single number fills all four components, while a vector fills its own and leaves the rest 0: a
// Vec2 of (3, 4) becomes (3, 4, 0, 0).
template <class T>
Vec4 Widen(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
        return value.ToVec4();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Vec4(static_cast<float>(value));
    } else {
        Vec4 wide(0);
        for (int i = 0; i < T::length(); ++i) wide[i] = value[i];
        return wide;
    }
}

// Whole numbers are rounded, not cut off, so 2.6 gives 3. A bool takes the same path, so a blended
// value turns true from 0.5 up.
template <class T>
T Narrow(Vec4 value) {
    if constexpr (std::is_same_v<T, Color>) {
        return Color::FromVec4(value);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::lround(value.x));
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else {
        return T(value);
    }
}

/// Tries each type that `field` can hold.
template <class... T>
bool FindAnyField(Component& component, std::string_view name, std::variant<T*...>& field) {
    const auto take = [&](auto* found) {
        if (found) field = found;
        return found != nullptr;
    };
    // The fold stops at the first type that finds the field, so `field` is set at most once per
    // component and stays as it was when none does.
    return (take(component.FindField<T>(name)) || ...);
}

}

ChannelTarget::ChannelTarget(Object& root, const Channel& channel) : property(channel.property), object(root) {
    if (!channel.object.empty()) {
        // The root is left out of the search even if its own name matches, since only an empty
        // name stands for it. With no match `object` becomes null, and neither lookup below runs.
        object = root.FindIf([&](Object& below) { return &below != &root && below.Matches(channel.object); });
    }
    if (object && property == Property::Field) FindField(channel);
    if (object && property == Property::BlendShape) FindBlendShape(channel);
}

void ChannelTarget::FindField(const Channel& channel) {
    for (const auto& candidate : object->Components()) {
        // A component of the right type without such a field does not end the search; a later one
        // may still have it.
        if (candidate->GetType().name == channel.component && FindAnyField(*candidate, channel.name, field)) {
            // `field` is a bare pointer into this component, so the reference is kept beside it
            // for `Exists` to test.
            component = candidate.get();
            return;
        }
    }
}

void ChannelTarget::FindBlendShape(const Channel& channel) {
    auto* skin = object->Get<SkinnedMeshRenderer>();
    if (!skin || !skin->GetMesh()) return;
    const std::vector<std::string>& names = skin->GetMesh()->blendShapeNames;
    // An unknown name gives an index equal to the number of names. `component` then stays null,
    // and `Exists` keeps that index from being used.
    blendShape = static_cast<int>(std::ranges::find(names, channel.name) - names.begin());
    if (blendShape < std::ssize(names)) component = skin;
}

SkinnedMeshRenderer& ChannelTarget::Skin() const {
    return static_cast<SkinnedMeshRenderer&>(*component);
}

bool ChannelTarget::Exists() const {
    return property == Property::Field || property == Property::BlendShape ? component != nullptr : object != nullptr;
}

Vec4 ChannelTarget::Read() const {
    switch (property) {
        case Property::Position: return Widen(object->LocalPosition());
        case Property::Rotation: return ToVec4(object->LocalRotation());
        case Property::Scale: return Widen(object->LocalScale());
        case Property::Active: return Widen(object->IsActiveSelf());
        case Property::BlendShape: return Widen(Skin().BlendShapeWeight(blendShape) / kFullShape);
        // Only fields get here. Until `FindField` succeeds, the variant holds a null float
        // pointer, which must not be followed.
        default: return std::visit([](const auto* value) { return Widen(*value); }, field);
    }
}

void ChannelTarget::Write(Vec4 value) const {
    switch (property) {
        case Property::Position: return object->SetLocalPosition(Vec3(value));
        case Property::Rotation: return object->SetLocalRotation(ToRotation(value));
        case Property::Scale: return object->SetLocalScale(Vec3(value));
        case Property::Active: return object->SetActive(Narrow<bool>(value));
        case Property::BlendShape: return Skin().SetBlendShapeWeight(blendShape, value.x * kFullShape);
        default: return std::visit([&]<class T>(T* target) { *target = Narrow<T>(value); }, field);
    }
}

}
