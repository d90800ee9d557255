#pragma once

#include <optional>

#include "engine/animation/clip.h"
#include "engine/scene/asset.h"

namespace engine::inline animation {

/// The states, transitions and parameters that an `Animator` runs. All that changes is in the animator.
struct AnimatorController {
    struct Parameter {
        enum class Kind { Float, Int, Bool, Trigger };

        std::string name;
        Kind kind = Kind::Float;
        float initial = 0;
        /// The most by which blends follow it in a second, so that they do not snap when it does.
        float blendRate = kInfinity;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> when;
        /// How much of its state must have played; 1 is all of it.
        float exit = 0;
        /// The seconds of cross-fade, and the seconds into the new state at which it starts.
        float fade = 0;
        float offset = 0;
    };

    /// A clip under the name by which it can be replaced.
    struct Slot {
        std::string name;
        Asset<Clip> clip;
    };

    /// Nothing, a clip, or a blend of motions along a parameter. Blends of blends span two parameters or more.
    struct Motion {
        std::optional<int> slot;
        int parameter = 0;
        std::vector<Motion> children;
        /// The value of its parent's parameter at which it plays alone.
        float at = 0;
        float speed = 1;
        /// Whether it is stretched to keep in step with the other clips of its blend.
        bool sync = true;
    };

    struct State {
        std::string name;
        std::string tag;
        Motion motion;
        /// Overrules its clips.
        std::optional<bool> loops;
        std::vector<Transition> transitions;
        /// Their times are fractions of the state's length.
        std::vector<AnimationEvent> events;
        /// The settings of its behaviours, by type.
        Node behaviours;
    };

    static AnimatorController Read(const Node& node);
    /// A state may be named with or without "Base Layer." before it.
    static std::string_view WithoutLayer(std::string_view stateName);

    std::optional<int> FindParameter(std::string_view name) const;
    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;

    std::vector<Parameter> parameters;
    /// It starts in the first.
    std::vector<State> states;
    /// Tried before a state's own transitions, from every state but the one they lead to.
    std::vector<Transition> fromAnyState;
    std::vector<Slot> slots;
    /// The seconds over which the pose catches up after a cut, such as `Play` or `Rebind`.
    float smoothing = 0;
    /// The seconds after which a trigger that nothing took is dropped.
    float triggerLife = kInfinity;
};

}
