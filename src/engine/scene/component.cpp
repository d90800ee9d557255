/*
 * Carries a component through its life and passes its routines and timed calls on to the
 * scheduler. Attach binds it to its object and type, and Refresh then compares the state it should
 * have with `running` and fires the callbacks for the difference. SetEnabled ends in that same
 * function, which keeps OnEnable and OnDisable paired.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/types.h"

namespace engine::inline scene {

void ThrowEmptyRef() {
    throw std::logic_error("an object or component that it needs is missing or has been destroyed");
}

// Before Attach there is no owner, so the value is only stored, and Attach's own Refresh applies
// it.
void Component::SetEnabled(bool value) {
    enabled = value;
    if (owner) Refresh();
}

void Component::Remove() {
    doomed = true;
    Use<Lifecycle>().Doom(*this);
}

RoutineId Component::Run(Routine routine) {
    if (!owner->IsActive()) return {};
    hasRunRoutines = true;
    return Use<Scheduler>().Run(*this, std::move(routine));
}

void Component::Stop(RoutineId routine) {
    Use<Scheduler>().Stop(routine);
}

void Component::StopRoutines() {
    if (std::exchange(hasRunRoutines, false)) Use<Scheduler>().StopRoutines(*this);
}

void Component::CancelCalls() {
    Use<Scheduler>().Cancel(*this, std::nullopt);
}

bool Component::Call(std::string_view name, std::span<const Value> arguments) {
    const MethodInfo* method = type->FindMethod(name);
    // The cast gives the address of the complete object, not of the Component part within it,
    // because the described call gets an untyped pointer.
    if (method) Guard([&] { method->call(dynamic_cast<void*>(this), arguments); });
    return method != nullptr;
}

void Component::Report(std::string_view fault) const {
    LogError("{}", where.Describe(fmt::format("{} on '{}': {}", type->name, owner->Path(), fault)));
}

void Component::Schedule(MethodKey key, float delay, float period, std::function<void()> action) {
    Use<Scheduler>().Schedule({this, key, Time().now + delay, period, std::move(action)});
}

void Component::Unschedule(MethodKey key) {
    Use<Scheduler>().Cancel(*this, key);
}

bool Component::IsScheduled(MethodKey key) const {
    return Use<Scheduler>().IsScheduled(*this, key);
}

void* Component::FindField(std::string_view path, const std::type_info& fieldType) {
    const FieldRef field = type->Locate(dynamic_cast<void*>(this), path);
    return field.codec && field.codec->type == fieldType ? field.value : nullptr;
}

void Component::Attach(Object& object) {
    owner = &object;
    type = &Use<Types>().Of(typeid(*this));
    Refresh();
}

void Component::Refresh() {
    if (!owner->IsActive()) {
        StopRoutines();
    } else if (!created && !IsDoomed()) {
        // Set before the call, so that a Refresh caused by OnCreate itself does not create it
        // twice.
        created = true;
        Guard([&] { OnCreate(); });
    }

    // Read afresh after OnCreate, which may have changed the answer. If it called
    // SetEnabled(false), both sides are false here and OnEnable is not called.
    if (running == (created && enabled && owner->IsActive())) return;
    running = !running;
    if (running) {
        Use<Lifecycle>().Enlist(*this);
        Guard([&] { OnEnable(); });
    } else {
        Use<Lifecycle>().Dismiss(*this);
        Guard([&] { OnDisable(); });
    }
}

}
