/*
 * Turns a text query into live objects by walking the hierarchy of the persistent scene and then
 * that of each loaded one. FindObjects gathers what Answers accepts during the walk of
 * ForEachObject. The single-object forms take the front of that full list, so they cost as much as
 * finding all.
 */
#include "engine/scene/find.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"

namespace engine::inline scene {
namespace {

bool Answers(const Object& object, std::string_view query) {
    if (query.starts_with('#')) return object.HasTag(query.substr(1));
    if (!query.starts_with('@')) return object.Matches(query);
    // A component answers to the exact name of its own type, not to that of a base class.
    return std::ranges::any_of(object.Components(),
                               [&](const auto& component) { return component->GetType().name == query.substr(1); });
}

}

void ForEachObject(Include include, const std::function<void(Object&)>& visit) {
    const auto search = [&](Scene& scene) {
        scene.Top().ForEach(include, [&](Object& object) {
            // ForEach visits its starting object whatever its state. Here that is the hidden
            // holder of the scene's objects, which must not be a result.
            if (&object != &scene.Top() && (include == Include::Inactive || object.IsActive())) visit(object);
        });
    };
    search(Use<Scenes>().Persistent());
    for (const auto& scene : Use<Scenes>().Loaded()) search(*scene);
}

std::vector<Object*> FindObjects(std::string_view query, Include include) {
    std::vector<Object*> found;
    ForEachObject(include, [&](Object& object) {
        if (Answers(object, query)) found.push_back(&object);
    });
    return found;
}

Object* FindObject(std::string_view query, Include include) {
    const auto found = FindObjects(query, include);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> FindAllByTag(std::string_view tag) {
    return FindObjects(fmt::format("#{}", tag));
}

Object* FindByTag(std::string_view tag) {
    return FindObject(fmt::format("#{}", tag));
}

}
