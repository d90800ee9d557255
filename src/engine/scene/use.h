#pragma once

#include <typeinfo>

namespace engine::inline scene {

/// Where the running `World` lists its part of type T.
template <class T>
struct Provided {
    static inline T* instance = nullptr;
};

[[noreturn]] void ThrowNotProvided(const std::type_info& type);

/// A part of the running world, if it has one: `TryUse<Renderer>()`.
template <class T>
T* TryUse() {
    return Provided<T>::instance;
}

/// A part of the running world: `Use<Physics>()`, `Use<Scenes>()`, `Use<Random>()`.
template <class T>
T& Use() {
    if (!TryUse<T>()) ThrowNotProvided(typeid(T));
    return *TryUse<T>();
}

}
