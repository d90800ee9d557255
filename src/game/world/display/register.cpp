/*
 * Enters the display components in the shared type table, each under its own text name. The
 * strings are given apart from the classes, so renaming a class in C++ leaves the registered name
 * as it was.
 */
#include "game/world/display/register.h"

#include "engine/scene/types.h"
#include "game/world/display/kamera.h"
#include "game/world/display/object_name.h"
#include "game/world/display/panels.h"
#include "game/world/display/scenery.h"

namespace game::inline world {

void RegisterDisplayComponents(World&) {
    Types& types = Use<Types>();
    types.Add<background>("background");
    types.Add<HideAfterActive>("HideAfterActive");
    types.Add<HideAfterClick>("HideAfterClick");
    types.Add<HideShowRender>("HideShowRender");
    types.Add<kamera>("kamera");
    types.Add<ObjectName>("ObjectName");
    types.Add<SimpleFaceCamera>("SimpleFaceCamera");
    types.Add<StaticBatching>("StaticBatching");
    types.Add<TimeHide>("TimeHide");
}

}
