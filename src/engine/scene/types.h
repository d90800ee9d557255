#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/type.h"

namespace engine::inline scene {

/// The kinds of component that scenes may name.
class Types {
public:
    template <class T>
    Types& Add(std::string name) {
        TypeInfo info = DescriptionOf<T>();
        info.name = std::move(name);
        info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        return Add(typeid(T), std::move(info));
    }

    const TypeInfo* Find(std::string_view name) const;
    /// A kind that was never added gets a description with nothing but its name.
    const TypeInfo& Of(const std::type_info& type);
    /// Whether any kind has this method.
    bool HasMethod(std::string_view name) const;
    /// The names of every kind, in order.
    std::vector<std::string_view> Names() const;

private:
    Types& Add(const std::type_info& type, TypeInfo info);

    std::unordered_map<std::type_index, TypeInfo> byType;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
};

/// A type's name without its namespaces.
std::string NameOf(const std::type_info& type);

}
