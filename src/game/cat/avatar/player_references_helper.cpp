/*
 * Gives other code a way from an avatar's root to its model. The skin controller is looked up on
 * the model itself at each call.
 */
#include "game/cat/avatar/player_references_helper.h"

#include "engine/scene/type.h"
#include "game/cat/avatar/skin_controller.h"

namespace game::inline cat {

void PlayerReferencesHelper::Describe(Type<PlayerReferencesHelper>& type) {
    type.Field("main", &PlayerReferencesHelper::main).Field("uiRoot", &PlayerReferencesHelper::uiRoot);
}

SkinController* PlayerReferencesHelper::GetSkinController() const {
    return main->Get<SkinController>();
}

}
