/*
 * Enters the interactive components in the shared type table. Each line ties a C++ class to the
 * text name it is registered under, and both torches come from one header.
 */
#include "game/world/interactives/register.h"

#include "engine/scene/types.h"
#include "game/world/interactives/door.h"
#include "game/world/interactives/fall_aside.h"
#include "game/world/interactives/fireplace.h"
#include "game/world/interactives/fish.h"
#include "game/world/interactives/fishing_rod.h"
#include "game/world/interactives/guitar.h"
#include "game/world/interactives/horse.h"
#include "game/world/interactives/piano.h"
#include "game/world/interactives/play_animation.h"
#include "game/world/interactives/play_sound.h"
#include "game/world/interactives/play_when_brushed.h"
#include "game/world/interactives/set_trigger.h"
#include "game/world/interactives/torches.h"

namespace game::inline world {

// The world passed in is not used; the table comes from Use<Types>(). A new interactive needs its
// header included above and a line here, and a renamed class keeps its registered name until the
// string is changed too.
void RegisterInteractives(World&) {
    Types& types = Use<Types>();
    types.Add<Door>("Door");
    types.Add<FallAside>("FallAside");
    types.Add<Fireplace>("Fireplace");
    types.Add<Fish>("Fish");
    types.Add<FishingRod>("FishingRod");
    types.Add<Guitar>("Guitar");
    types.Add<Horse>("Horse");
    types.Add<Piano>("Piano");
    types.Add<PlayAnimation>("PlayAnimation");
    types.Add<PlaySound>("PlaySound");
    types.Add<PlayWhenBrushed>("PlayWhenBrushed");
    types.Add<SetTrigger>("SetTrigger");
    types.Add<TorchBurning>("TorchBurning");
    types.Add<TorchFalling>("TorchFalling");
}

}
