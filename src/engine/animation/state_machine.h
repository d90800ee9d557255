#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_sample.h"
#include "engine/animation/state_behaviour.h"

namespace engine::inline animation {

/// One run of a controller. It knows nothing of objects: it turns parameters and time into weighted clips.
class StateMachine {
public:
    /// A state is left, and then the next is entered, as the fade between them begins.
    struct StateChange {
        int state;
        bool entered;
        StateInfo info;
    };

    /// What came of a frame, and of the calls since the one before.
    struct Frame {
        /// Their weights add up to 1 at most.
        std::vector<ClipSample> samples;
        /// The sample whose events count: the heaviest of the newest state.
        std::optional<size_t> leading;
        std::vector<const AnimationEvent*> stateEvents;
        std::vector<StateChange> changes;
        /// Set if the pose has jumped, to the seconds that it should take to catch up.
        std::optional<float> cut;
    };

    explicit StateMachine(Asset<AnimatorController> controller);

    float Get(int parameter) const { return values[parameter]; }
    void Set(int parameter, float value);

    /// Cuts to a state. Given no time, a loop that is already playing plays on.
    void Play(int state, std::optional<float> normalizedTime);
    /// Fading to the state that is already being faded to does nothing; a loop fades into itself unseen.
    void CrossFade(int state, float seconds, float offset);
    /// Back to the first state and the first values.
    void Reset();
    /// Plays another clip in one slot, and the controller's own in all the others.
    void Override(int slot, Asset<Clip> clip);

    StateInfo Current() const { return Describe(current); }
    /// The state being faded to.
    std::optional<StateInfo> Next() const;

    /// Fills `frame` afresh, reusing its memory.
    void Advance(float deltaTime, Frame& frame);

private:
    struct Playback {
        int state = 0;
        /// In lengths of the state, which changes as a blend does.
        float phase = 0;
        float seconds = 0;
    };

    struct Leaf {
        const Clip* clip;
        float weight;
        float speed;
        bool sync;
    };

    const Playback& Newest() const { return next ? *next : current; }
    /// The clips that a state is made of just now. The next call overwrites them.
    const std::vector<Leaf>& Leaves(int state) const;
    void CollectLeaves(const AnimatorController::Motion& motion, Leaf share) const;
    float Length(int state) const;
    bool Loops(int state) const;
    StateInfo Describe(const Playback& playback) const;

    bool Holds(const AnimatorController::Condition& condition) const;
    bool TryTransition(const AnimatorController::Transition& transition);
    void TakeTransition();
    void Start(Playback playback, float fade);
    void FinishFade();
    void Cut(float seconds);
    void FollowValues(float deltaTime);
    void DropStaleTriggers(float deltaTime);
    void Step(Playback& playback, float deltaTime, float weight, Frame& frame) const;

    Asset<AnimatorController> controller;
    std::vector<float> values;
    /// The same as blends see them, which may trail behind.
    std::vector<float> blendValues;
    /// The seconds since each parameter was set.
    std::vector<float> ages;
    std::optional<int> overriddenSlot;
    Asset<Clip> overridingClip;

    Playback current;
    std::optional<Playback> next;
    float fadeSeconds = 0;
    float fadeElapsed = 0;

    std::vector<StateChange> changes;
    std::optional<float> cut;
    mutable std::vector<Leaf> leaves;
};

}
