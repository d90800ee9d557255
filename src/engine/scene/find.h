#pragma once

#include "engine/scene/component.h"

/// Searches of all loaded scenes, the persistent one first. They walk every object, so keep what they find.
namespace engine::inline scene {

void ForEachObject(Include include, const std::function<void(Object&)>& visit);

/// A `query` is the end of a path ("Kitchen/Vase"), a tag ("#Player") or a component ("@Camera").
std::vector<Object*> FindObjects(std::string_view query, Include include = Include::Active);
Object* FindObject(std::string_view query, Include include = Include::Active);
std::vector<Object*> FindAllByTag(std::string_view tag);
Object* FindByTag(std::string_view tag);

template <class T>
std::vector<T*> FindComponents(Include include = Include::Active) {
    std::vector<T*> all;
    ForEachObject(include, [&](Object& object) {
        for (T* found : object.GetAll<T>()) all.push_back(found);
    });
    return all;
}

template <class T>
T* FindComponent(Include include = Include::Active) {
    T* found = nullptr;
    ForEachObject(include, [&](Object& object) { found = found ? found : object.Get<T>(); });
    return found;
}

}
