#pragma once

#include <string_view>

namespace engine::inline animation {

class Animator;

/// A state as it is being played.
struct StateInfo {
    /// The name may start with "Base Layer.".
    bool IsName(std::string_view other) const;

    std::string_view name;
    std::string_view tag;
    /// In seconds.
    float length = 0;
    /// How many times it has played through; it counts on past 1.
    float normalizedTime = 0;
};

/// Code that a controller attaches to a state. Each animator has its own, made from the described fields that the
/// controller gives. It is told during the frame's animation, never from within a call to the animator: as a fade
/// begins, the old state is left and then the new one is entered.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&, const StateInfo&) {}
    virtual void OnStateExit(Animator&, const StateInfo&) {}
};

}
