#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/find.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Finds the components of which a scene has one, and remembers the answer, even "none", until the scene changes.
class ServiceLocator {
public:
    template <class T>
    static T* Get(bool showError = true) {
        return static_cast<T*>(Get(
            typeid(T), []() -> Component* { return FindComponent<T>(); }, showError));
    }

    static Object* FindByTag(std::string_view tag, bool showError = true);
    static std::vector<Object*> FindAllByTag(std::string_view tag) { return engine::FindAllByTag(tag); }

private:
    static Component* Get(const std::type_info& type, Component* (*search)(), bool showError);

    /// An object of the scene; when it has gone, so has the scene.
    Ref<Object> marker;
    std::map<std::type_index, Ref<Component>> services;
};

}
