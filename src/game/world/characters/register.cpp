/*
 * Enters the character components in the shared `Types` registry, each under a string that matches
 * its class name, odd spelling included. The food and its diner need separate entries, because
 * each has a component of its own.
 */
#include "game/world/characters/register.h"

#include "engine/scene/types.h"
#include "game/world/characters/animation_on_off.h"
#include "game/world/characters/animator_random_start.h"
#include "game/world/characters/change_animation.h"
#include "game/world/characters/food_taken_away.h"
#include "game/world/characters/state_clips.h"
#include "game/world/characters/stride.h"

namespace game::inline world {

void RegisterCharacterReactions(World&) {
    Types& types = Use<Types>();
    types.Add<animationON_Off>("animationON_Off");
    types.Add<AnimatorRandomStart>("AnimatorRandomStart");
    types.Add<ChangeAnimation>("ChangeAnimation");
    types.Add<OnFoodTakenAway>("OnFoodTakenAway");
    types.Add<OnFoodTakenAwayMediator>("OnFoodTakenAwayMediator");
    types.Add<StateClips>("StateClips");
    types.Add<Stride>("Stride");
}

}
