/*
 * Follows a mind's state changes and fades the clip player to the clip named like the state, if it
 * has one.
 */
#include "game/world/characters/state_clips.h"

#include "engine/animation/clip_player.h"
#include "engine/navigation/mind.h"
#include "engine/scene/type.h"

namespace game::inline world {

void StateClips::Describe(Type<StateClips>& type) {
    type.Field("mind", &StateClips::mind).Field("clips", &StateClips::clips).Field("fade", &StateClips::fade);
}

void StateClips::OnStart() {
    if (!mind || !clips) return Report("StateClips needs a mind and a clip player.");
    listening = mind->changed.Connect([this](const std::string&, const std::string& entered) { Enter(entered); });
    // The signal tells only of later changes, so the state that the mind is already in is shown by
    // hand.
    Enter(mind->Current());
}

void StateClips::Enter(const std::string& state) {
    // A clip that is already playing is not faded into itself.
    if (state.empty() || !clips || clips->IsPlayingClip(state)) return;
    const std::vector<std::string> names = clips->ClipNames();
    if (std::ranges::find(names, state) != names.end()) clips->CrossFade(state, fade);
}

}
