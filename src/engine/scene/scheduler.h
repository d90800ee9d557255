#pragma once

#include <list>
#include <optional>

#include "engine/scene/component.h"

namespace engine::inline scene {

/// Holds the components' timed calls and routines, and runs those that are due. Reached through `Component`.
class Scheduler {
public:
    struct TimedCall {
        Ref<Component> owner;
        MethodKey key;
        double time;
        /// Zero for a call that comes once.
        float period;
        std::function<void()> action;
    };

    void Schedule(TimedCall call) { calls.push_back(std::move(call)); }
    /// With no key, all of the owner's.
    void Cancel(const Component& owner, std::optional<MethodKey> key);
    bool IsScheduled(const Component& owner, MethodKey key) const;
    void RunCalls();

    RoutineId Run(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopRoutines(const Component& owner);
    void ResumeRoutines(Wait::Stage stage);

private:
    struct Task {
        RoutineId id;
        Component* owner;
        /// Empty once it has ended.
        std::optional<Routine> routine;
        bool executing = false;
        bool stopped = false;
    };

    static void Resume(Task& task);
    static void Stop(Task& task);

    // Lists, because what is being run may add to them.
    std::list<TimedCall> calls;
    std::list<Task> tasks;
    uint64_t lastId = 0;
};

}
