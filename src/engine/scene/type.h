#pragma once

#include "engine/scene/codec.h"

namespace engine::inline scene {

/// What a component or a struct describes itself to. Scene files, copies, messages, bindings, animation, the content
/// check and the driver all work from that one description. Define `Describe` in the .cpp file, which includes this.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    template <class Owner, class Member>
    Type& Field(std::string name, Member Owner::*member) {
        info.fields.push_back({std::move(name), &AnyCodecOf<Member>(), Locator(member)});
        return *this;
    }

    /// A method that returns a `Routine` is run as one.
    template <class Owner, class Result, class... Args>
    Type& Method(std::string name, Result (Owner::*method)(Args...)) {
        return Callable<Args...>(std::move(name), method);
    }

    template <class Owner, class Result, class... Args>
    Type& Method(std::string name, Result (Owner::*method)(Args...) const) {
        return Callable<Args...>(std::move(name), method);
    }

    /// A method that is made by code, for the rows of a table: `action` is called with the T.
    Type& Action(std::string name, std::function<void(T&)> action) { return Callable<>(std::move(name), action); }

    /// Takes over the description of a base class.
    template <class Base>
    Type& Extends() {
        info.Borrow(DescriptionOf<Base>(),
                    [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
        return *this;
    }

    /// Takes over the description of a member struct, as if its fields and methods were the T's own.
    template <class Owner, class Member>
    Type& Group(Member Owner::*member) {
        info.Borrow(DescriptionOf<Member>(), Locator(member));
        return *this;
    }

private:
    template <class Owner, class Member>
    static auto Locator(Member Owner::*member) {
        return [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
    }

    template <class... Args, class Function>
    Type& Callable(std::string name, Function function) {
        const auto call = [function](void* instance, std::span<const Value> values) {
            [&]<size_t... I>(std::index_sequence<I...>) {
                T& self = *static_cast<T*>(instance);
                const auto invoke = [&] {
                    return std::invoke(function, self,
                                       ValueAs<std::decay_t<Args>>(I < values.size() ? values[I] : Value())...);
                };
                if constexpr (std::is_same_v<decltype(invoke()), Routine>) {
                    self.Run(invoke());
                } else {
                    invoke();
                }
            }
            (std::index_sequence_for<Args...>());
        };
        info.methods.push_back({std::move(name), sizeof...(Args), call});
        return *this;
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& DescriptionOf() {
    static const TypeInfo description = [] {
        TypeInfo info;
        Type<T> type(info);
        if constexpr (Described<T>) T::Describe(type);
        return info;
    }();
    return description;
}

}
