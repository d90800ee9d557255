#pragma once

#include "engine/scene/component.h"

namespace engine::inline scene {

/// Keeps the list of running components, in the order in which they were enabled, and carries out destruction.
class Lifecycle {
public:
    void Enlist(Component& component);
    void Dismiss(Component& component) { running[component.slot] = nullptr; }

    /// Calls `OnStart` wherever it is due.
    void StartNew();
    /// Calls a per-frame callback on all that are running and have started.
    void Tick(void (Component::*callback)());
    /// Calls `tell` with each component that is running now.
    void Announce(const std::function<void(Component&)>& tell);

    void Doom(Object& object, float delay);
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    /// Destroys whatever is due.
    void Sweep();
    void DestroyNow(Object& object);

private:
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    void Finish(Component& component);
    void CloseGaps();

    /// Has gaps where components have stopped.
    std::vector<Component*> running;
    std::vector<Ref<Component>> starting;
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}
