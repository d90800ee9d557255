/*
 * Makes the avatar's components known by name to the scene's type registry, and tells the network
 * views which types and templates it may use.
 */
#include "game/multiplayer/avatar/register.h"

#include "engine/scene/types.h"
#include "game/multiplayer/avatar/animator_sync.h"
#include "game/multiplayer/avatar/meal.h"
#include "game/multiplayer/avatar/prenosinfa.h"
#include "game/multiplayer/avatar/remote_movement.h"
#include "game/multiplayer/avatar/skriptna_mp.h"
#include "game/multiplayer/views/network_views.h"

namespace game::inline multiplayer {

void RegisterNetworkedAvatar(World&) {
    Types& types = Use<Types>();
    types.Add<AnimatorSync>("AnimatorSync");
    types.Add<Air2GroundChecker>("Air2GroundChecker");
    types.Add<destroy>("destroy");
    types.Add<prenosinfa>("prenosinfa");
    types.Add<RemotePlayerMovement>("RemotePlayerMovement");
    types.Add<skriptnaMP>("skriptnaMP");
    // The network views are optional: without them the types are still registered and the
    // declaration is skipped.
    if (auto* views = TryUse<NetworkViews>()) DeclareNetworkedAvatar(*views);
}

void DeclareNetworkedAvatar(NetworkViews& views) {
    views.Declare<prenosinfa>();
    views.Declare<AnimatorSync>();
    // The first name is what is declared to the network; the second is the local template it leads
    // to.
    views.DeclareTemplate("TARNEVO1", "templates/multiplayer/cat");
    views.DeclareTemplate("CatMeal", "templates/multiplayer/meal");
}

}
