#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/state_machine.h"

namespace engine::inline animation {

/// Animates its object and those below it by the states of a controller. Deactivating the object starts it afresh.
/// A parameter or a state that the controller lacks is reported once and otherwise passed over.
class Animator : public Animated {
public:
    static void Describe(Type<Animator>& type);

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Starts afresh with another controller.
    void SetController(Asset<AnimatorController> value);
    /// Back to the first state and the parameters' first values.
    void Rebind();

    void SetFloat(std::string_view name, float value);
    /// Moves towards `value`, covering about two thirds of the gap in `dampTime`.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition takes it, or for the controller's `triggerLife`.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name) { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }

    /// Cuts to a state. Given no time, a loop that is already playing plays on.
    void Play(std::string_view state, std::optional<float> normalizedTime = {});
    /// Fades over `seconds` to a state, which starts `offset` seconds in. Asking again during the fade does nothing.
    void CrossFade(std::string_view state, float seconds, float offset = 0);

    /// During a fade, the state being faded from.
    StateInfo CurrentState();
    /// The state being faded to; without a fade, one with no name and no tag.
    StateInfo NextState();

    /// The controller's clips, in its order.
    std::vector<Asset<Clip>> Clips() const;
    /// Plays `clip` in place of the one that goes by `slot`, and drops any earlier override. Parameters and the state
    /// stay as they are.
    void OverrideClip(std::string_view slot, Asset<Clip> clip);
    /// Adds an event to a clip, for this animator alone.
    void AddEvent(const Asset<Clip>& clip, AnimationEvent event);

    void Check() override;

    /// Whether the clips' `motion` and `turn` carry the object along, by its character controller if it has one.
    bool applyRootMotion = false;

private:
    struct AddedEvent {
        Asset<Clip> clip;
        AnimationEvent event;
    };
    using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;

    void Animate(float deltaTime) override;
    void OnDisable() override;

    /// Starts the controller on first use; nothing if there is none.
    StateMachine* Machine();
    using Finder = std::optional<int> (AnimatorController::*)(std::string_view) const;
    std::optional<int> Find(Finder finder, std::string_view kind, std::string_view name);
    void MoveRoot();
    void Notify();

    // For messages and bindings.
    void PlayState(std::string state) { Play(state); }
    void Trigger(std::string name) { SetTrigger(name); }

    Asset<AnimatorController> controller;
    std::optional<StateMachine> machine;
    StateMachine::Frame frame;
    /// For each state.
    std::vector<Behaviours> behaviours;
    std::vector<AddedEvent> addedEvents;
    std::vector<std::string> reportedNames;
    /// The newest state's name, for whoever inspects the game.
    std::string state;
};

}
