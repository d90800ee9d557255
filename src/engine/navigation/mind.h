#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine::inline navigation {

/// A state machine for a creature: named states, one of which is current. A state may pass to another by itself after
/// a while; others change it by name, and hear of every change.
class Mind : public Component {
public:
    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        /// After a time from the first to the second number of seconds it goes on to `next`; never if there is none.
        Vec2 after{0};
        std::string next;
    };

    static void Describe(Type<Mind>& type);

    const std::string& Current() const { return current; }
    bool IsIn(std::string_view name) const { return current == name; }
    /// Seconds since the current state was entered.
    float TimeInState() const;
    /// Leaves the current state for another, even for the same one again. A name that it lacks is reported.
    void ChangeState(const std::string& name);

    std::vector<State> states;
    /// The state that it starts in; the first if none is given.
    std::string initial;
    /// Tells the state left, which is empty at the start, and the state entered.
    Signal<const std::string&, const std::string&> changed;

private:
    void OnStart() override;
    void OnFrame() override;

    const State* Find(std::string_view name) const;

    std::string current;
    double enteredAt = 0;
    /// When the current state passes on by itself, if it does.
    double leavesAt = -1;
};

}
