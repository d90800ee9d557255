/*
 * Keeps descriptions by C++ type, and lists the registered ones by name as well. `Of` may add a
 * bare entry to the first table only, so `Find`, `HasMethod` and `Names` see just what `Add`
 * registered.
 */
#include "engine/scene/types.h"

#include <cxxabi.h>

namespace engine::inline scene {

const TypeInfo* Types::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo& Types::Of(const std::type_info& type) {
    TypeInfo& info = byType[type];
    if (info.name.empty()) info.name = NameOf(type);
    return info;
}

bool Types::HasMethod(std::string_view name) const {
    return std::ranges::any_of(byName, [&](const auto& entry) { return entry.second->FindMethod(name) != nullptr; });
}

std::vector<std::string_view> Types::Names() const {
    std::vector<std::string_view> names;
    for (const auto& entry : byName) names.push_back(entry.first);
    return names;
}

Types& Types::Add(const std::type_info& type, TypeInfo info) {
    if (byName.contains(info.name)) throw std::logic_error("two kinds of component are named " + info.name);
    const TypeInfo& added = byType[type] = std::move(info);
    // This pointer into `byType` stays valid as more kinds are added, since an unordered_map does
    // not move its elements when it grows.
    byName[added.name] = &added;
    return *this;
}

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a ':' `rfind` gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("the world has no " + NameOf(type));
}

}
