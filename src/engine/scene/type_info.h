#pragma once

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/value.h"

namespace engine::inline scene {

class Component;
struct TypeInfo;

/// Where fields are being read: what references are measured from, and who wants to know of the assets named.
struct ReadContext {
    /// What `path` names for `owner`: "." is itself, ".." its parent, and anything else the end of the path of the
    /// nearest object that is accepted.
    Object& Resolve(const Node& path, const std::function<bool(Object&)>& accept) const;

    Object* owner = nullptr;
    /// The top of the file that is being read; references do not reach beyond it.
    Object* scope = nullptr;
    std::vector<std::shared_ptr<AssetSlot>>* assets = nullptr;
};

/// From each object and component of an original to its copy.
using CopyMap = std::unordered_map<const Referable*, Referable*>;

/// A `Codec` with its type rubbed out.
struct AnyCodec {
    const std::type_info& type;
    void (*read)(const Node& node, void* value, const ReadContext& context);
    Node (*write)(const void* value);
    void (*copy)(const void* from, void* to, const CopyMap& copies);
    /// Only for a struct that is described itself.
    const TypeInfo& (*members)();
};

struct FieldInfo {
    std::string name;
    const AnyCodec* codec;
    /// From the address of the whole to that of the field.
    std::function<void*(void*)> locate;
};

struct MethodInfo {
    std::string name;
    size_t arity;
    std::function<void(void*, std::span<const Value>)> call;
};

/// One field of one instance.
struct FieldRef {
    void* value = nullptr;
    const AnyCodec* codec = nullptr;
};

/// What `Describe` said of a component or a struct.
struct TypeInfo {
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// Follows a path such as "material.color"; empty if it leads nowhere.
    FieldRef Locate(void* instance, std::string_view path) const;

    /// Adds the fields and methods of a part of the type; `reach` goes from the whole's address to the part's.
    void Borrow(const TypeInfo& part, const std::function<void*(void*)>& reach);

    /// Reads one entry of a map into the field that its key names.
    void ReadField(const Node& entry, void* instance, const ReadContext& context) const;
    Node Write(const void* instance) const;
    void Copy(const void* from, void* to, const CopyMap& copies) const;

    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Only for a registered component.
    std::unique_ptr<Component> (*create)() = nullptr;
};

}
