/*
 * Reads a call from data, checks it as far as it can at that point, and makes it later. `Read`
 * leaves either a `target`, found at once, or a `query`, which `Invoke` looks up anew at each
 * call.
 */
#include "engine/scene/binding.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/scene/types.h"

namespace engine::inline scene {
namespace {

bool HasMethod(const Object& object, std::string_view method) {
    return std::ranges::any_of(
        object.Components(), [&](const auto& component) { return component->GetType().FindMethod(method) != nullptr; });
}

// Drops the leading sign, so "@Menu" is checked as the component type "Menu", which must have the
// method. For a tag only its name can be checked, as the object is not known until the call.
void CheckQuery(const Node& query, const std::string& method) {
    const std::string name = query.Text().substr(1);
    if (query.Text().starts_with('#')) {
        if (std::ranges::count(Use<Vocabulary>().tags, name) == 0) query.Fail("unknown tag '{}'", name);
    } else if (const TypeInfo* type = Use<Types>().Find(name); !type || !type->FindMethod(method)) {
        query.Fail("there is no component '{}' with a method '{}'", name, method);
    }
}

}

void Binding::Invoke(const Value& fallback) const {
    if (!IsSet()) return;
    Object* receiver = query.empty() ? target.Get() : FindObject(query);
    if (!receiver) return LogError("The call of '{}' has no target.", method);

    // Only an argument that was left out gives way to the fallback; a zero or an empty text from
    // the data is still passed.
    const Value passed = std::holds_alternative<std::monostate>(argument) ? fallback : argument;
    for (Component* component : receiver->GetAll<Component>()) component->Call(method, {&passed, 1});
}

void Codec<Binding>::Read(const Node& node, Binding& binding, const ReadContext& context) {
    binding = {};
    if (node.IsNull()) return;
    if (node.IsMap()) node.AllowOnly({"target", "method", "argument"});
    const std::string& method = (node.IsMap() ? node["method"] : node).Text();
    if (!Use<Types>().HasMethod(method)) node.Fail("unknown method '{}'", method);

    const auto hasMethod = [&](const Object& object) { return HasMethod(object, method); };
    const Node* target = node.Find("target");
    if (!target) {
        // The search starts at the owner itself, so its own method comes before a parent's.
        Object* above = context.owner;
        while (above && !hasMethod(*above)) above = above->Parent();
        if (!above) node.Fail("nothing at or above this object has a method '{}'", method);
        binding.target = above;
    } else if (target->Text().starts_with('#') || target->Text().starts_with('@')) {
        CheckQuery(*target, method);
        binding.query = target->Text();
    } else {
        binding.target = context.Resolve(*target, hasMethod);
    }
    binding.method = method;
    binding.argument = node.Optional("argument").As<Value>();
}

void Codec<Binding>::Copy(const Binding& from, Binding& to, const CopyMap& copies) {
    // The plain copy still points at the original's target. The second step moves it to the
    // target's copy, if that was copied too.
    to = from;
    Codec<Ref<Object>>::Copy(from.target, to.target, copies);
}

}
