/*
 * Registers the component types of the club by name; it adds nothing to the world itself, which is
 * why the parameter has no name.
 */
#include "game/dance/register_club.h"

#include "engine/scene/types.h"
#include "game/dance/camera_controller.h"
#include "game/dance/dance_floor.h"
#include "game/dance/dancer.h"
#include "game/dance/player_dancer.h"
#include "game/dance/random_animations_controller.h"
#include "game/dance/spotlight.h"
#include "game/dance/tembrolux.h"

namespace game::inline dance {

void RegisterClub(World&) {
    Types& types = Use<Types>();
    types.Add<Tembrolux>("Tembrolux");
    types.Add<PlayerDancer>("PlayerDancer");
    types.Add<RandomAnimationsController>("RandomAnimationsController");
    types.Add<PositionsController>("PositionsController");
    types.Add<Dancer>("Dancer");
    types.Add<DancerSkin>("DancerSkin");
    types.Add<StoredOutfit>("StoredOutfit");
    // The one type here whose registered name differs from its class name.
    types.Add<CameraController>("DanceCamera");
    types.Add<DanceFloor>("DanceFloor");
    types.Add<Spotlight>("Spotlight");
}

}
