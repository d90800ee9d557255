#pragma once

#include <string>
#include <variant>

#include "engine/core/node.h"
#include "engine/scene/ref.h"

namespace engine::inline scene {

class Object;

/// An argument of a message.
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec3, Quat, Ref<Object>>;

/// Takes a scalar for what it looks like, and a list for a vector.
void Decode(const Node& node, Value& value);
Node ToNode(const Value& value);

/// A value as the type that a method asks for. Nothing gives that type's zero; what does not fit throws.
template <class T>
T ValueAs(const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return T{};
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ValueAs<int>(value));
    } else if constexpr (std::is_same_v<T, Object*> || std::is_same_v<T, Ref<Object>>) {
        return std::get<Ref<Object>>(value);
    } else {
        const T* exact = std::get_if<T>(&value);
        return exact ? *exact : ToNode(value).As<T>();
    }
}

}
