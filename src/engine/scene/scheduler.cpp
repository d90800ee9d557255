/*
 * Runs the components' timed calls and routines from lists that may grow while they are walked.
 * Cancelling a call only empties its owner, and a stopped or finished task only loses its routine;
 * the next RunCalls or ResumeRoutines removes such entries before it walks the list. A routine
 * runs to its first wait as soon as it is started, and goes on from there when that Wait is over.
 */
#include "engine/scene/scheduler.h"

namespace engine::inline scene {
namespace {

/// Keeps a sum of frames that should land on a moment from missing it by rounding.
constexpr double kSlack = 1e-6;

bool IsOver(const Wait& wait) {
    const Clock& clock = Time();
    // Fields left at zero pass at once, so one test serves all kinds of Wait. The condition comes
    // last and is not called before its frame.
    return clock.frame >= wait.frame && clock.now + kSlack >= wait.time && clock.realNow + kSlack >= wait.realTime &&
           (!wait.condition || wait.condition());
}

}

void Scheduler::Cancel(const Component& owner, std::optional<MethodKey> key) {
    for (TimedCall& call : calls) {
        if (call.owner == &owner && (!key || call.key == key)) call.owner = nullptr;
    }
}

bool Scheduler::IsScheduled(const Component& owner, MethodKey key) const {
    return std::ranges::any_of(calls, [&](const TimedCall& call) { return call.owner == &owner && call.key == key; });
}

void Scheduler::RunCalls() {
    calls.remove_if([](const TimedCall& call) { return !call.owner; });
    std::vector<TimedCall*> due;
    for (TimedCall& call : calls) {
        if (call.time <= Time().now + kSlack) due.push_back(&call);
    }
    std::ranges::stable_sort(due, {}, &TimedCall::time);

    for (TimedCall* call : due) {
        const Component* owner = call->owner;
        if (!owner) continue;
        // Counts from the moment the call was due, so lateness does not add up: due at 1.0 with a
        // period of 0.5 and run at 1.2, it is next due at 1.5. Both changes come before the
        // action, which may cancel the call or schedule it anew.
        call->time += call->period;
        if (call->period <= 0) call->owner = nullptr;
        owner->Guard(call->action);
    }
}

RoutineId Scheduler::Run(Component& owner, Routine routine) {
    Task& task = tasks.emplace_back(Task{RoutineId{++lastId}, &owner, std::move(routine)});
    Resume(task);
    return task.id;
}

void Scheduler::Stop(RoutineId id) {
    const auto task = std::ranges::find(tasks, id, &Task::id);
    if (task != tasks.end()) Stop(*task);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (Task& task : tasks) {
        if (task.owner == &owner) Stop(task);
    }
}

void Scheduler::ResumeRoutines(Wait::Stage stage) {
    tasks.remove_if([](const Task& task) { return !task.routine; });
    // Ids rise along the list, so the loop ends at the first routine started during this pass;
    // that one has already run to its first wait.
    const RoutineId newest{lastId};
    for (Task& task : tasks) {
        if (task.id > newest) break;
        if (!task.routine || task.routine->Waiting().stage != stage) continue;
        bool over = true;
        task.owner->Guard([&] { over = IsOver(task.routine->Waiting()); });
        if (over && task.routine) Resume(task);
    }
}

void Scheduler::Resume(Task& task) {
    task.executing = true;
    task.owner->Guard([&] { task.routine->Resume(); });
    task.executing = false;
    if (task.stopped || task.routine->IsDone()) task.routine.reset();
}

void Scheduler::Stop(Task& task) {
    // A routine that stops itself runs on to its next wait.
    task.stopped = true;
    // Destroying a coroutine while it runs is not allowed, so an executing one is left for Resume
    // to drop.
    if (!task.executing) task.routine.reset();
}

}
