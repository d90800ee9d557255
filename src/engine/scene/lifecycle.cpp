/*
 * Drives the callbacks of running components and destroys what has been doomed. The running list
 * is walked by index, and a component that stops leaves a null in its slot, so callbacks may
 * enable and disable components during a walk. Doom only notes what is to go; Sweep later puts it
 * through Finish, frees it and packs the list.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/scheduler.h"

namespace engine::inline scene {

void Lifecycle::Enlist(Component& component) {
    component.slot = running.size();
    running.push_back(&component);
    // One that stopped before its OnStart was due is dropped by StartNew, and gets back in line
    // here when it runs again.
    if (!component.started) starting.emplace_back(component);
}

void Lifecycle::StartNew() {
    // An OnStart may enable further components, which land in the fresh list and are started by
    // the next round.
    while (!starting.empty()) {
        for (Component* component : std::exchange(starting, {})) {
            if (!component || !component->running || component->started || component->IsDoomed()) continue;
            component->started = true;
            component->Guard([&] { component->OnStart(); });
        }
    }
}

void Lifecycle::Tick(void (Component::*callback)()) {
    StartNew();
    // The count is fixed first, so what is enlisted during the walk waits for the next Tick.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        Component* component = running[i];
        if (component && component->started) component->Guard([&] { (component->*callback)(); });
    }
}

void Lifecycle::Announce(const std::function<void(Component&)>& tell) {
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        if (Component* component = running[i]) component->Guard([&] { tell(*component); });
    }
}

void Lifecycle::Doom(Object& object, float delay) {
    doomedObjects.push_back({object, Time().now + delay});
}

void Lifecycle::Sweep() {
    for (Component* component : std::exchange(doomedComponents, {})) {
        if (!component) continue;
        Finish(*component);
        component->Expire();
        std::erase_if(component->owner->components, [&](const auto& held) { return held.get() == component; });
    }
    // Destroying one object may doom more.
    for (size_t i = 0; i < doomedObjects.size(); ++i) {
        // A copy, since an OnDestroy may doom another object and make the vector reallocate.
        const Doomed doomed = doomedObjects[i];
        if (doomed.object && doomed.time <= Time().now) DestroyNow(*doomed.object);
    }
    std::erase_if(doomedObjects, [](const Doomed& doomed) { return !doomed.object; });
    CloseGaps();
}

void Lifecycle::DestroyNow(Object& object) {
    object.doomed = true;
    object.SetActive(false);

    std::vector<Component*> components;
    object.ForEach(Include::Inactive, [&](Object& below) {
        for (const auto& component : below.components) components.push_back(component.get());
    });
    // All components get OnDestroy while the hierarchy is still whole; nothing below is freed
    // until each has been finished.
    for (Component* component : components) Finish(*component);

    object.ForEach(Include::Inactive, [](Object& below) {
        below.Expire();
        for (const auto& component : below.components) component->Expire();
    });
    if (object.parent) {
        // The returned pointer is dropped at once, and that deletes the object with everything
        // below it.
        object.Detach();
    } else {
        object.children.clear();
    }
}

void Lifecycle::Finish(Component& component) {
    component.doomed = true;
    component.SetEnabled(false);
    // Clearing `created` as it is tested lets OnDestroy run once at most, and not at all without
    // an earlier OnCreate.
    if (std::exchange(component.created, false)) component.Guard([&] { component.OnDestroy(); });
    component.StopRoutines();
}

void Lifecycle::CloseGaps() {
    if (std::erase(running, nullptr) == 0) return;
    // Each slot must match its index, or Dismiss would clear another's entry. From [A, null, B], B
    // moves from slot 2 to slot 1.
    for (size_t i = 0; i < running.size(); ++i) running[i]->slot = i;
}

}
