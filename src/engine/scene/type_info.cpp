/*
 * Works on a described type by walking its fields, each a name, a codec and a function from the
 * address of the whole to that of the field. Reading, writing and copying go through that locator
 * and codec, so none of them needs the real type. Borrowed parts add a hop to the locator, and
 * dotted paths descend through codecs that have members. References are resolved separately, by
 * searching the object tree outwards from their owner.
 */
#include "engine/scene/type_info.h"

#include "engine/scene/object.h"

namespace engine::inline scene {

Object& ReadContext::Resolve(const Node& path, const std::function<bool(Object&)>& accept) const {
    std::string_view rest = path.Text();
    Object* from = owner;
    // Each ".." climbs one parent and takes its slash along, so "../../Door" leaves "Door" after
    // two rounds. The `min` is for a path that ends in ".." and has no slash to drop.
    for (; from && rest.starts_with(".."); rest.remove_prefix(std::min<size_t>(rest.size(), 3))) from = from->Parent();
    if (!from) path.Fail("the reference '{}' leads nowhere", path.Text());

    bool named = rest.empty() || rest == ".";
    if (named) {
        if (accept(*from)) return *from;
    } else {
        // `named` remembers that an object had the right path although `accept` refused it, which
        // decides between the two errors at the end.
        const auto fits = [&](Object& object) {
            if (!object.Matches(rest)) return false;
            named = true;
            return accept(object);
        };
        // Searches below the starting object, then below each ancestor in turn, so that the
        // nearest match wins; the whole file comes last.
        for (; from && from != scope; from = from->Parent()) {
            if (Object* found = from->FindIf(fits)) return *found;
        }
        if (Object* found = scope->FindIf(fits)) return *found;
    }
    if (named) path.Fail("'{}' lacks the component that this reference needs", path.Text());
    path.Fail("unknown reference '{}'", path.Text());
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

// For "material.color" this finds `material`, then looks up "color" among its members at that
// field's address.
FieldRef TypeInfo::Locate(void* instance, std::string_view path) const {
    const size_t dot = path.find('.');
    const FieldInfo* field = FindField(path.substr(0, dot));
    if (!field) return {};
    if (dot == std::string_view::npos) return {field->locate(instance), field->codec};
    if (!field->codec->members) return {};
    return field->codec->members().Locate(field->locate(instance), path.substr(dot + 1));
}

void TypeInfo::Borrow(const TypeInfo& part, const std::function<void*(void*)>& reach) {
    for (const FieldInfo& field : part.fields) {
        // The closure keeps a reference into `part.fields`, so `part` must outlive this
        // description and its list must not change. The static that `DescriptionOf` returns meets
        // both.
        fields.push_back(
            {field.name, field.codec, [&field, reach](void* whole) { return field.locate(reach(whole)); }});
    }
    for (const MethodInfo& method : part.methods) {
        const auto call = [&method, reach](void* whole, std::span<const Value> values) {
            method.call(reach(whole), values);
        };
        methods.push_back({method.name, method.arity, call});
    }
}

void TypeInfo::ReadField(const Node& entry, void* instance, const ReadContext& context) const {
    const FieldRef field = Locate(instance, entry.Key());
    if (!field.value) entry.Fail("unknown field '{}'{}{}", entry.Key(), name.empty() ? "" : " of ", name);
    field.codec->read(entry, field.value, context);
}

Node TypeInfo::Write(const void* instance) const {
    Node map = Node::Map();
    for (const FieldInfo& field : fields)
        map.Set(field.name, field.codec->write(field.locate(const_cast<void*>(instance))));
    return map;
}

void TypeInfo::Copy(const void* from, void* to, const CopyMap& copies) const {
    for (const FieldInfo& field : fields)
        field.codec->copy(field.locate(const_cast<void*>(from)), field.locate(to), copies);
}

}
