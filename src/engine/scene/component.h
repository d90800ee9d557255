#pragma once

#include <array>
#include <cstring>

#include "engine/scene/asset.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine::inline physics {
class Collider;
struct Contact;
}

namespace engine::inline scene {

class Template;
struct TypeInfo;
template <class T>
class Type;

enum class LoadMode { Single, Additive };

/// Tells one timed call's method from another's.
using MethodKey = std::array<uintptr_t, 2>;

/// One aspect of an object: its looks, its body, a piece of its behaviour. A kind of component lists its fields and
/// the methods that data may name in a `static void Describe(Type<T>&)`; see type.h. Its constructor and destructor
/// must not reach into the world: that is what `OnCreate` and `OnDestroy` are for.
class Component : public Referable {
public:
    Object& Owner() const { return *owner; }
    /// Another component of the same object.
    template <class T>
    T* Get() const {
        return owner->Get<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Whether it is between an `OnEnable` and an `OnDisable`.
    bool IsRunning() const { return running; }
    /// Takes it off its object at the end of this frame.
    void Remove();

    /// Runs a routine up to its first wait. It stops when the object is deactivated or this is destroyed, and on an
    /// inactive object it does not start.
    RoutineId Run(Routine routine);
    void Stop(RoutineId routine);
    void StopRoutines();

    /// Calls a method in `seconds` of game time, unless this is destroyed first. Deactivation does not stop it.
    template <class T, class Result>
    void After(float seconds, Result (T::*method)()) {
        Schedule(KeyOf(method), seconds, 0, Bind(method));
    }
    void After(float seconds, std::function<void()> action) { Schedule({}, seconds, 0, std::move(action)); }

    template <class T, class Result>
    void Repeat(float firstAfter, float period, Result (T::*method)()) {
        Schedule(KeyOf(method), firstAfter, period, Bind(method));
    }

    template <class T, class Result>
    void Cancel(Result (T::*method)()) {
        Unschedule(KeyOf(method));
    }

    template <class T, class Result>
    bool IsScheduled(Result (T::*method)()) const {
        return IsScheduled(KeyOf(method));
    }
    void CancelCalls();

    const TypeInfo& GetType() const { return *type; }
    /// Calls a described method, and tells whether there is one.
    bool Call(std::string_view method, std::span<const Value> arguments = {});
    /// A described field, or a field within one ("material.color"), if it is there and is a T.
    template <class T>
    T* FindField(std::string_view path) {
        return static_cast<T*>(FindField(path, typeid(T)));
    }

    /// Logs an error that says where this component was written.
    void Report(std::string_view fault) const;
    /// Runs `work` for this component. What it throws is reported, and play goes on.
    template <class Work>
    void Guard(Work&& work) const {
        try {
            work();
        } catch (const std::exception& error) {
            Report(error.what());
        }
    }

    /// For the content check: `Report` whatever is wrong with the fields. The component has not been created.
    virtual void Check() {}

    // These reach a disabled component too.
    virtual void OnContact(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerLeave(Collider&) {}

protected:
    /// Once, when its object is first active, even if it is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it has had `OnCreate`.
    virtual void OnDestroy() {}

    // These reach it only while it is running.
    virtual void OnSceneLoaded(const Scene&, LoadMode) {}
    virtual void OnSceneUnloaded(const Scene&) {}
    /// Its object, or one above it, has another parent.
    virtual void OnParentChanged() {}
    /// The game was sent to the background, or brought back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Lifecycle;
    friend class TemplateReader;
    friend class Copier;
    friend class Scenes;
    friend class World;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    template <class T, class Result>
    std::function<void()> Bind(Result (T::*method)()) {
        return [self = static_cast<T*>(this), method] {
            if constexpr (std::is_same_v<Result, Routine>) {
                self->Run((self->*method)());
            } else {
                (self->*method)();
            }
        };
    }

    void Schedule(MethodKey key, float delay, float period, std::function<void()> action);
    void Unschedule(MethodKey key);
    bool IsScheduled(MethodKey key) const;
    void* FindField(std::string_view path, const std::type_info& fieldType);
    void Attach(Object& object);
    /// Brings it into line with its own switch and its object's.
    void Refresh();
    bool IsDoomed() const { return doomed || owner->IsDoomed(); }

    Object* owner = nullptr;
    const TypeInfo* type = nullptr;
    Location where;
    /// Its place in the list of running components.
    size_t slot = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool hasRunRoutines = false;
};

}
