/*
 * Turns parameters and elapsed time into weighted clip samples, events and state changes. `Play`,
 * `CrossFade` and passing transitions meet in `Start`, which queues the changes and sets up the
 * fade; `Advance` moves everything on by a frame and hands the queue over. Transitions test
 * `values`, while blends read `blendValues`. `Leaves`, `Length`, `Loops` and `Describe` may each
 * refill one shared buffer, so a reference to it lasts only until the next such call.
 */
#include "engine/animation/state_machine.h"

#include <utility>

namespace engine::inline animation {
namespace {

using Controller = AnimatorController;

/// What a state with no clip, or with a mere pose, counts as lasting.
constexpr float kEmptyStateSeconds = 1;
/// A clip with less of a share than this cannot be seen, and is not sampled.
constexpr float kLeastWeight = 0.001f;

}

bool StateInfo::IsName(std::string_view other) const {
    return Controller::WithoutLayer(other) == name;
}

StateMachine::StateMachine(Asset<AnimatorController> source)
    : controller(std::move(source)), ages(controller->parameters.size()) {
    // `blendValues` has to be filled before `Current()`, which reads it to work out the length.
    // The entry into the first state waits in `changes` for the first `Advance`.
    for (const Controller::Parameter& parameter : controller->parameters) values.push_back(parameter.initial);
    blendValues = values;
    changes.push_back({current.state, true, Current()});
}

void StateMachine::Set(int parameter, float value) {
    values[parameter] = value;
    ages[parameter] = 0;
}

void StateMachine::Play(int state, std::optional<float> normalizedTime) {
    if (!normalizedTime && Newest().state == state && Loops(state)) return;
    const float phase = normalizedTime.value_or(0);
    Start({state, phase, phase * Length(state)}, 0);
}

void StateMachine::CrossFade(int state, float seconds, float offset) {
    if (next && next->state == state) return;
    // A playing loop is copied as it stands, so both sides of the fade are at the same phase.
    const bool playsOn = current.state == state && offset == 0 && Loops(state);
    Start(playsOn ? current : Playback{state, offset / Length(state), offset}, seconds);
}

void StateMachine::Reset() {
    for (size_t i = 0; i < values.size(); ++i) values[i] = controller->parameters[i].initial;
    Start({}, 0);
}

void StateMachine::Override(int slot, Asset<Clip> clip) {
    const auto playing = [&] {
        const std::vector<Leaf>& playingLeaves = Leaves(Newest().state);
        return playingLeaves.empty() ? nullptr : playingLeaves.front().clip;
    };
    const Clip* before = playing();
    overriddenSlot = slot;
    overridingClip = std::move(clip);
    if (playing() != before) Cut(controller->smoothing);
}

std::optional<StateInfo> StateMachine::Next() const {
    return next ? std::optional(Describe(*next)) : std::nullopt;
}

StateInfo StateMachine::Describe(const Playback& playback) const {
    const Controller::State& state = controller->states[playback.state];
    return {state.name, state.tag, Length(playback.state), playback.phase};
}

const std::vector<StateMachine::Leaf>& StateMachine::Leaves(int state) const {
    leaves.clear();
    CollectLeaves(controller->states[state].motion, {.clip = nullptr, .weight = 1, .speed = 1, .sync = true});
    return leaves;
}

void StateMachine::CollectLeaves(const Controller::Motion& motion, Leaf share) const {
    if (share.weight < kLeastWeight) return;
    share.speed *= motion.speed;
    share.sync &= motion.sync;
    if (motion.slot) {
        share.clip = (motion.slot == overriddenSlot ? overridingClip : controller->slots[*motion.slot].clip).Get();
        leaves.push_back(share);
    }
    if (motion.children.empty()) return;

    const float value = blendValues[motion.parameter];
    // Children must be sorted by `at`. With children at 0, 2 and 6, a value of 3 lies a quarter of
    // the way from 2 to 6, giving shares of 0.75 and 0.25. Outside the ends, the nearest child
    // takes the whole share.
    const auto above = std::ranges::upper_bound(motion.children, value, {}, &Controller::Motion::at);
    if (above == motion.children.begin()) return CollectLeaves(*above, share);
    const auto below = above - 1;
    if (above == motion.children.end()) return CollectLeaves(*below, share);
    const float t = InverseLerp(below->at, above->at, value);
    CollectLeaves(*below, {nullptr, share.weight * (1 - t), share.speed, share.sync});
    CollectLeaves(*above, {nullptr, share.weight * t, share.speed, share.sync});
}

float StateMachine::Length(int state) const {
    // Blending the clips' rates, not their lengths, keeps the feet of a mixed gait nearest to the ground's speed.
    float rate = 0;
    float weight = 0;
    for (const Leaf& leaf : Leaves(state)) {
        // Unsynced clips run on their own clock and have no say in the length; a clip of length 0
        // would divide by zero.
        if (!leaf.sync || leaf.clip->length <= 0) continue;
        rate += leaf.weight * leaf.speed / leaf.clip->length;
        weight += leaf.weight;
    }
    // Half of a 1 second clip and half of a 0.5 second one give a rate of 1.5, and so 0.67
    // seconds. The result is never zero, so callers may divide by it.
    return rate > 0 ? weight / rate : kEmptyStateSeconds;
}

bool StateMachine::Loops(int state) const {
    if (const std::optional<bool> loops = controller->states[state].loops) return *loops;
    // With no clips at all this is true, so an empty state loops.
    return std::ranges::all_of(Leaves(state), [](const Leaf& leaf) { return leaf.clip->loops; });
}

bool StateMachine::Holds(const Controller::Condition& condition) const {
    const float value = values[condition.parameter];
    switch (condition.test) {
        case Controller::Condition::Test::Equal: return value == condition.value;
        case Controller::Condition::Test::NotEqual: return value != condition.value;
        case Controller::Condition::Test::Less: return value < condition.value;
        case Controller::Condition::Test::Greater: return value > condition.value;
    }
    return false;
}

bool StateMachine::TryTransition(const Controller::Transition& transition) {
    // The phase counts on past 1, so once a loop has passed `exit` the transition stays open.
    if (Newest().phase < transition.exit) return false;
    if (!std::ranges::all_of(transition.when, [this](const auto& condition) { return Holds(condition); })) return false;
    // Triggers are used up only once every condition holds, so a transition that fails leaves them
    // for others.
    for (const Controller::Condition& condition : transition.when) {
        if (controller->parameters[condition.parameter].kind == Controller::Parameter::Kind::Trigger) {
            values[condition.parameter] = 0;
        }
    }
    Start({transition.to, transition.offset / Length(transition.to), transition.offset}, transition.fade);
    return true;
}

// At most one transition is taken a frame, the first that passes, and those from any state are
// tried first. During a fade, the state being faded to decides.
void StateMachine::TakeTransition() {
    const int state = Newest().state;
    for (const Controller::Transition& transition : controller->fromAnyState) {
        // Without the first test, the state would be entered afresh on every frame while the
        // conditions hold.
        if (transition.to != state && TryTransition(transition)) return;
    }
    for (const Controller::Transition& transition : controller->states[state].transitions) {
        if (TryTransition(transition)) return;
    }
}

// `playback` is taken by value, since `CrossFade` may pass `current`, which `FinishFade`
// overwrites. The state being left has to be described before `next` is replaced.
void StateMachine::Start(Playback playback, float fade) {
    changes.push_back({Newest().state, false, Describe(Newest())});
    changes.push_back({playback.state, true, Describe(playback)});
    if (next) {
        // Only two states are mixed; the one that drops out lingers as the pose catches up.
        FinishFade();
        Cut(fade);
    }
    next = playback;
    fadeSeconds = fade;
    fadeElapsed = 0;
    // A fade of 0 is over at once, so `next` never stays set with a zero `fadeSeconds` for
    // `Advance` to divide by.
    if (fade <= 0) {
        FinishFade();
        Cut(controller->smoothing);
    }
}

void StateMachine::FinishFade() {
    current = *std::exchange(next, std::nullopt);
}

void StateMachine::Cut(float seconds) {
    cut = std::max(cut.value_or(0), seconds);
}

void StateMachine::FollowValues(float deltaTime) {
    for (size_t i = 0; i < values.size(); ++i) {
        const float rate = controller->parameters[i].blendRate;
        // An infinite rate is handled apart, since multiplied by a frame of 0 seconds it would
        // give NaN.
        blendValues[i] = rate == kInfinity ? values[i] : MoveTowards(blendValues[i], values[i], rate * deltaTime);
    }
}

void StateMachine::DropStaleTriggers(float deltaTime) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (controller->parameters[i].kind != Controller::Parameter::Kind::Trigger) continue;
        ages[i] += deltaTime;
        if (ages[i] > controller->triggerLife) values[i] = 0;
    }
}

void StateMachine::Advance(float deltaTime, Frame& frame) {
    FollowValues(deltaTime);
    TakeTransition();
    // Comes after the transitions, so a trigger set since the last frame gets its chance even if
    // this frame outlasts `triggerLife`.
    DropStaleTriggers(deltaTime);
    fadeElapsed += deltaTime;
    if (next && fadeElapsed >= fadeSeconds) FinishFade();

    frame.samples.clear();
    frame.stateEvents.clear();
    frame.leading.reset();
    const float faded = next ? Ease(Easing::InOut, fadeElapsed / fadeSeconds) : 0;
    Step(current, deltaTime, 1 - faded, frame);
    if (next) Step(*next, deltaTime, faded, frame);

    frame.changes.clear();
    frame.changes.swap(changes);
    frame.cut = std::exchange(cut, std::nullopt);
}

void StateMachine::Step(Playback& playback, float deltaTime, float weight, Frame& frame) const {
    const Playback before = playback;
    playback.phase += deltaTime / Length(playback.state);
    playback.seconds += deltaTime;
    const bool loops = Loops(playback.state);
    // Compared by address, so the member itself must be passed, not a copy.
    const bool isNewest = &playback == &Newest();

    for (const Leaf& leaf : Leaves(playback.state)) {
        const float length = leaf.clip->length;
        // Synced clips share the phase, so 0.5 in a 1.2 second clip is 0.6 seconds; the others go
        // by elapsed seconds and their own speed.
        const auto time = [&](const Playback& at) { return leaf.sync ? at.phase * length : at.seconds * leaf.speed; };
        const float share = weight * leaf.weight;
        if (isNewest && (!frame.leading || share > frame.samples[*frame.leading].weight)) {
            frame.leading = frame.samples.size();
        }
        frame.samples.push_back({leaf.clip, {time(before), time(playback), length, loops}, share});
    }
    // A state that is fading out raises no more state events.
    if (!isNewest) return;
    const TimeSpan span{before.phase, playback.phase, 1, loops};
    for (const AnimationEvent& event : controller->states[playback.state].events) {
        if (span.Passes(event.time)) frame.stateEvents.push_back(&event);
    }
}

}
