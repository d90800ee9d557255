#pragma once

#include <memory>
#include <type_traits>

namespace engine::inline scene {

/// Something that a `Ref` can point to: an object or a component.
class Referable {
public:
    Referable() : life(this, [](Referable*) {}) {}
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() = default;

    const std::shared_ptr<Referable>& Life() const { return life; }

protected:
    /// Empties every `Ref` to this.
    void Expire() { life.reset(); }

private:
    std::shared_ptr<Referable> life;
};

[[noreturn]] void ThrowEmptyRef();

/// Points to an object, a component or one of a component's interfaces, and reads as empty once that is destroyed.
/// Following an empty one throws, which the world logs as a fault of the component that did it before playing on.
/// T need only be declared where a `Ref<T>` is a field.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target(target) {
        if (const auto* referable = dynamic_cast<const Referable*>(target)) life = referable->Life();
    }

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) ThrowEmptyRef();
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<Referable> life;
};

}
