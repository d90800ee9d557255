#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
struct Clip;
}

namespace game::inline cat {

class AnimatorStateAnimationChanger;

/// A component, on or above an animated object, that wants to hear from the state behaviours below.
class IAnimatorNotifiable {
public:
    virtual ~IAnimatorNotifiable() = default;

    virtual void OnAnimatorStateEnter(std::string_view /*stateName*/) {}
    virtual void OnAnimatorStateEnter(AnimatorStateAnimationChanger&) {}
    virtual void OnAnimatorStateExit(std::string_view /*stateName*/) {}
};

/// Reports that one named state was entered or left.
class AnimatorStateCallbacks : public StateBehaviour {
public:
    static void Describe(Type<AnimatorStateCallbacks>& type);

    void OnStateEnter(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo& state) override;

private:
    IAnimatorNotifiable* Receiver(const Animator& animator, const StateInfo& state) const;

    std::string nameOfEnterState;
};

/// Reports each entry into its state, and lets the receiver swap one clip of the running controller.
class AnimatorStateAnimationChanger : public StateBehaviour {
public:
    static void Describe(Type<AnimatorStateAnimationChanger>& type);

    /// Only the latest replacement is in force.
    void SetAnimation(std::string_view previousClip, Asset<Clip> newClip);
    void OnStateEnter(Animator& entering, const StateInfo& state) override;

    std::string stateName;

private:
    Ref<Animator> animator;
    Ref<IAnimatorNotifiable> receiver;
};

}
