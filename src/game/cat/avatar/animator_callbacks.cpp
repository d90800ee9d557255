/*
 * Passes animation state changes to a receiver found on the animator's object or above it. One
 * behaviour sends a state's name on entry and exit, searching afresh each time. The other keeps
 * its receiver and hands over itself on entry, so that the receiver can call back to replace a
 * clip.
 */
#include "game/cat/avatar/animator_callbacks.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace game::inline cat {

void AnimatorStateCallbacks::Describe(Type<AnimatorStateCallbacks>& type) {
    type.Field("nameOfEnterState", &AnimatorStateCallbacks::nameOfEnterState);
}

void AnimatorStateCallbacks::OnStateEnter(Animator& animator, const StateInfo& state) {
    if (IAnimatorNotifiable* receiver = Receiver(animator, state)) receiver->OnAnimatorStateEnter(nameOfEnterState);
}

void AnimatorStateCallbacks::OnStateExit(Animator& animator, const StateInfo& state) {
    if (IAnimatorNotifiable* receiver = Receiver(animator, state)) receiver->OnAnimatorStateExit(nameOfEnterState);
}

// The name is tested before the parents are searched; on a mismatch the result is null, and the
// callers report nothing.
IAnimatorNotifiable* AnimatorStateCallbacks::Receiver(const Animator& animator, const StateInfo& state) const {
    return state.IsName(nameOfEnterState) ? animator.Owner().GetInParents<IAnimatorNotifiable>() : nullptr;
}

void AnimatorStateAnimationChanger::Describe(Type<AnimatorStateAnimationChanger>& type) {
    type.Field("stateName", &AnimatorStateAnimationChanger::stateName);
}

// Until the state has been entered once there is no animator, and the request is dropped, not kept
// for later.
void AnimatorStateAnimationChanger::SetAnimation(std::string_view previousClip, Asset<Clip> newClip) {
    if (animator) animator->OverrideClip(previousClip, std::move(newClip));
}

void AnimatorStateAnimationChanger::OnStateEnter(Animator& entering, const StateInfo&) {
    // Stored before the receiver is told, so that SetAnimation already works from inside its
    // callback.
    animator = entering;
    if (!receiver) receiver = entering.Owner().GetInParents<IAnimatorNotifiable>();
    if (receiver) receiver->OnAnimatorStateEnter(*this);
}

}
