/*
 * Keeps the current state and the game time at which it runs out. `OnStart` enters the first state
 * and `OnFrame` the next one when its time comes, both through `ChangeState`, which settles all
 * the fields before it raises `changed`.
 */
#include "engine/navigation/mind.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"

namespace engine::inline navigation {

void Mind::State::Describe(Type<State>& type) {
    type.Field("name", &State::name).Field("after", &State::after).Field("next", &State::next);
}

void Mind::Describe(Type<Mind>& type) {
    type.Field("states", &Mind::states).Field("initial", &Mind::initial).Method("ChangeState", &Mind::ChangeState);
}

float Mind::TimeInState() const {
    return static_cast<float>(Time().now - enteredAt);
}

const Mind::State* Mind::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

void Mind::ChangeState(const std::string& name) {
    const State* state = Find(name);
    if (!state) return Report(fmt::format("There is no state '{}'.", name));
    const std::string left = std::exchange(current, name);
    enteredAt = Time().now;
    // Without a `next`, -1 switches the timer off. The upper end is never below the lower, so
    // `after` of (3, 0) draws from 3 to 3.
    leavesAt = state->next.empty()
                   ? -1
                   : enteredAt + Use<Random>().Float(state->after.x, std::max(state->after.x, state->after.y));
    // Listeners get copies, for one of them may change the state again.
    const std::string entered = current;
    changed.Raise(left, entered);
}

void Mind::OnStart() {
    // A state that was set before the start is kept.
    if (current.empty() && !states.empty()) ChangeState(initial.empty() ? states.front().name : initial);
}

void Mind::OnFrame() {
    if (leavesAt < 0 || Time().now < leavesAt) return;
    // Cleared first, so that a `next` naming no state is reported once and not on every frame.
    leavesAt = -1;
    ChangeState(Find(current)->next);
}

}
