/*
 * Enters the avatar components in the engine's type table, each under the same name as its class,
 * and two animator state behaviours in the animation system.
 */
#include "game/cat/avatar/register.h"

#include "engine/animation/animation.h"
#include "engine/scene/types.h"
#include "game/cat/avatar/animator_callbacks.h"
#include "game/cat/avatar/attachment_loader.h"
#include "game/cat/avatar/collars_scale.h"
#include "game/cat/avatar/costumes.h"
#include "game/cat/avatar/equipment.h"
#include "game/cat/avatar/footfalls.h"
#include "game/cat/avatar/menu_positioning.h"
#include "game/cat/avatar/outfit.h"
#include "game/cat/avatar/player_references_helper.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/avatar/rotate_with_mouse.h"
#include "game/cat/avatar/skin_controller.h"
#include "game/cat/avatar/typhry.h"

namespace game::inline cat {

// The parameter has no name because nothing here needs the world: both tables are reached through
// Use.
void RegisterAvatar(World&) {
    Types& types = Use<Types>();
    types.Add<AttachmentLoader>("AttachmentLoader");
    types.Add<CollarsScale>("CollarsScale");
    types.Add<Costumes>("Costumes");
    types.Add<Equipment>("Equipment");
    types.Add<Footfalls>("Footfalls");
    types.Add<MenuPositioning>("MenuPositioning");
    types.Add<Outfit>("Outfit");
    types.Add<PlayerReferencesHelper>("PlayerReferencesHelper");
    types.Add<PlayerSetupMP>("PlayerSetupMP");
    // This one derives from PlayerSetup, which has no entry of its own here. PlayerSetupMP is a
    // plain component and shares none of that building code.
    types.Add<PlayerSetupSP>("PlayerSetupSP");
    types.Add<RotateWithMouse>("RotateWithMouse");
    types.Add<SkinController>("SkinController");
    types.Add<typhry>("typhry");

    // Behaviours belong to animator states and not to objects, so they go to the animation system.
    Use<Animation>()
        .AddBehaviour<AnimatorStateAnimationChanger>("AnimatorStateAnimationChanger")
        .AddBehaviour<AnimatorStateCallbacks>("AnimatorStateCallbacks");
}

}
