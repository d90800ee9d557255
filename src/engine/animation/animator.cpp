/*
 * Drives a state machine built from the controller and applies its output to the owner in each
 * frame. The machine is made on first use, and looking up a name is enough to start it. A frame
 * runs in a fixed order: the machine advances and fills the frame data, the pose is applied, root
 * motion moves the owner, and only then are behaviours and events told, since those may call back
 * into this component.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"

namespace engine::inline animation {

void Animator::Describe(Type<Animator>& type) {
    type.Extends<Animated>()
        .Field("controller", &Animator::controller)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("state", &Animator::state)
        .Method("Play", &Animator::PlayState)
        .Method("SetTrigger", &Animator::Trigger);
}

void Animator::SetController(Asset<AnimatorController> value) {
    controller = std::move(value);
    // The next call that needs a machine builds it, along with its behaviours, from the new
    // controller.
    machine.reset();
    pose.ForgetClips();
    if (controller) pose.CatchUp(controller->smoothing);
}

void Animator::Rebind() {
    if (machine) machine->Reset();
}

StateMachine* Animator::Machine() {
    if (!machine && controller) {
        machine.emplace(controller);
        // There is one list for each state, even if it stays empty, because Notify indexes this by
        // state number.
        behaviours.assign(controller->states.size(), {});
        for (size_t i = 0; i < behaviours.size(); ++i) {
            for (const Node& entry : controller->states[i].behaviours) {
                Guard([&] { behaviours[i].push_back(Use<Animation>().MakeBehaviour(entry)); });
            }
        }
    }
    return machine ? &*machine : nullptr;
}

// An index comes back only if there is a machine, so callers may use it without a test of their
// own. A missing name is reported the first time and gives nothing after that.
std::optional<int> Animator::Find(Finder finder, std::string_view kind, std::string_view name) {
    if (!Machine()) return {};
    const std::optional<int> index = std::invoke(finder, *controller, name);
    if (!index && std::ranges::find(reportedNames, name) == reportedNames.end()) {
        reportedNames.emplace_back(name);
        Report(fmt::format("'{}' has no {} named '{}'", controller.Name(), kind, name));
    }
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    const std::optional<int> parameter = Find(&AnimatorController::FindParameter, "parameter", name);
    // One value that is not a number would spread through the damping into every later pose.
    if (parameter && std::isfinite(value)) machine->Set(*parameter, value);
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    // The share of the gap that closes depends on elapsed time and not on the frame rate: with a
    // dampTime of 0.2, one step of 0.2 s or two of 0.1 s both close about 63%. A dampTime of 0
    // sets the value at once and avoids the division.
    SetFloat(name, dampTime > 0 ? Lerp(GetFloat(name), value, 1 - std::exp(-deltaTime / dampTime)) : value);
}

float Animator::GetFloat(std::string_view name) {
    const std::optional<int> parameter = Find(&AnimatorController::FindParameter, "parameter", name);
    return parameter ? machine->Get(*parameter) : 0;
}

void Animator::Play(std::string_view name, std::optional<float> normalizedTime) {
    if (const auto found = Find(&AnimatorController::FindState, "state", name)) machine->Play(*found, normalizedTime);
}

void Animator::CrossFade(std::string_view name, float seconds, float offset) {
    if (const auto found = Find(&AnimatorController::FindState, "state", name)) {
        machine->CrossFade(*found, seconds, offset);
    }
}

StateInfo Animator::CurrentState() {
    return Machine() ? machine->Current() : StateInfo();
}

StateInfo Animator::NextState() {
    return Machine() ? machine->Next().value_or(StateInfo()) : StateInfo();
}

std::vector<Asset<Clip>> Animator::Clips() const {
    std::vector<Asset<Clip>> clips;
    if (!controller) return clips;
    for (const AnimatorController::Slot& slot : controller->slots) clips.push_back(slot.clip);
    return clips;
}

void Animator::OverrideClip(std::string_view slot, Asset<Clip> clip) {
    const std::optional<int> found = Find(&AnimatorController::FindSlot, "clip", slot);
    if (!found || !clip) return;
    machine->Override(*found, std::move(clip));
    pose.ForgetClips();
}

void Animator::AddEvent(const Asset<Clip>& clip, AnimationEvent event) {
    addedEvents.push_back({clip, std::move(event)});
}

void Animator::Check() {
    if (!Machine()) return;
    for (const Asset<Clip>& clip : Clips()) CheckClip(*clip);
    for (const AnimatorController::State& each : controller->states) CheckEvents(each.events);
}

void Animator::OnDisable() {
    // If the object is still active, just this component was switched off, and the state is kept
    // for when it comes back.
    if (Owner().IsActive()) return;
    Rebind();
    pose.ForgetShown();
}

void Animator::Animate(float deltaTime) {
    if (!Machine()) return;
    machine->Advance(deltaTime, frame);
    state = machine->Next().value_or(machine->Current()).name;
    if (frame.cut) pose.CatchUp(*frame.cut);
    pose.Apply(Owner(), frame.samples, deltaTime);
    if (applyRootMotion) MoveRoot();
    Notify();
}

void Animator::MoveRoot() {
    Vec3 motion(0);
    float turn = 0;
    for (const ClipSample& sample : frame.samples) {
        // Clips are blended by weight: growths of 0.1 and 0.3 at half weight each move the object
        // by 0.2.
        motion += Vec3(sample.span.Growth(sample.clip->motion)) * sample.weight;
        turn += sample.span.Growth(sample.clip->turn).x * sample.weight;
    }
    // Clip motion is relative to the object, so it is turned by the rotation from before this
    // frame's turn is added.
    motion = Owner().Rotation() * motion;
    auto* character = Get<CharacterController>();
    character ? character->Move(motion) : Owner().Move(motion);
    Owner().Rotate(Owner().Up(), turn);
}

void Animator::Notify() {
    // Whoever is told may well change the controller, so all that there is to tell is gathered first.
    const Asset<AnimatorController> telling = controller;
    std::vector<std::pair<std::shared_ptr<StateBehaviour>, StateMachine::StateChange>> changes;
    for (const StateMachine::StateChange& change : frame.changes) {
        // Holding the shared pointers keeps these behaviours alive even if one of them sets
        // another controller and the lists are rebuilt.
        for (const auto& behaviour : behaviours[change.state]) changes.emplace_back(behaviour, change);
    }
    std::vector<AnimationEvent> events;
    for (const AnimationEvent* event : frame.stateEvents) events.push_back(*event);
    // In a blend just the leading sample's clip sends its events, so two blended clips do not both
    // fire theirs.
    if (frame.leading) {
        const ClipSample& sample = frame.samples[*frame.leading];
        const auto passed = [&](const AnimationEvent& event) { return sample.span.Passes(event.time); };
        std::ranges::copy_if(sample.clip->events, std::back_inserter(events), passed);
        for (const AddedEvent& added : addedEvents) {
            if (added.clip.Get() == sample.clip && passed(added.event)) events.push_back(added.event);
        }
    }

    // State changes are told before any event is sent, and exits and enters keep the order in
    // which the machine listed them.
    for (const auto& [behaviour, change] : changes) {
        change.entered ? behaviour->OnStateEnter(*this, change.info) : behaviour->OnStateExit(*this, change.info);
    }
    for (const AnimationEvent& event : events) Send(event);
}

}
