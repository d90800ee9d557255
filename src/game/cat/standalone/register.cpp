/*
 * Adds the four standalone movers to the engine's type registry, each under a string equal to its
 * class name.
 */
#include "game/cat/standalone/register.h"

#include "engine/scene/types.h"
#include "game/cat/standalone/camera_follow_target.h"
#include "game/cat/standalone/cat_movement_basic.h"
#include "game/cat/standalone/movement_controller.h"
#include "game/cat/standalone/movement_controller1.h"

namespace game::inline cat {

void RegisterStandaloneMovers(World&) {
    Types& types = Use<Types>();
    // The string is separate from the class, so renaming the class leaves the registered name as
    // it was.
    types.Add<CameraFollowTarget>("CameraFollowTarget");
    types.Add<CatMovementBasic>("CatMovementBasic");
    types.Add<MovementController>("MovementController");
    types.Add<MovementController1>("MovementController1");
}

}
