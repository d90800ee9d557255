#include "engine/animation/animation.h"

#include "engine/animation/animated.h"

namespace engine::inline animation {

std::shared_ptr<StateBehaviour> Animation::MakeBehaviour(const Node& entry) const {
    const auto found = behaviours.find(entry.Key());
    if (found == behaviours.end()) entry.Fail("unknown state behaviour '{}'", entry.Key());
    return found->second(entry);
}

void Animation::Enlist(Animated& animated) {
    if (std::ranges::find(running, &animated, &Ref<Animated>::Get) == running.end()) running.emplace_back(animated);
}

void Animation::OnAnimate() {
    std::erase_if(running, [](const Ref<Animated>& animated) { return !animated || !animated->IsRunning(); });
    // An event may wake more; they join the end of the list, and so are posed before they are first drawn.
    for (size_t i = 0; i < running.size(); ++i) {
        if (Animated* animated = running[i]; animated && animated->IsRunning()) animated->Tick();
    }
}

}
