#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

/// Lookups of components that should be there, which log when they are not.
namespace game::inline foundation {

/// `place` is "on", "in children of" or "on parents of".
void LogMissingComponent(const std::type_info& type, std::string_view place, const Object& object);

template <class T>
T* GetComponentSafe(Object& object) {
    T* found = object.Get<T>();
    if (!found) LogMissingComponent(typeid(T), "on", object);
    return found;
}

template <class T>
T* GetComponentInChildrenSafe(Object& object, Include include = Include::Active) {
    T* found = object.GetInChildren<T>(include);
    if (!found) LogMissingComponent(typeid(T), "in children of", object);
    return found;
}

template <class T>
T* GetComponentInParentsSafe(Object& object) {
    T* found = object.GetInParents<T>();
    if (!found) LogMissingComponent(typeid(T), "on parents of", object);
    return found;
}

/// The T of the shallowest object of that name that has one.
template <class T>
T* FindComponentDeep(Object& start, std::string_view name) {
    const Object* found = start.FindIf([&](Object& object) { return object.Name() == name && object.Get<T>(); });
    return found ? found->Get<T>() : nullptr;
}

}
