#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

/// Dressing an avatar's animated model from the save. A stored index outside its list is logged, and the one that a
/// new player has is used instead.
namespace game::inline cat {

/// The `PlayerSetup::Weight` that the player has chosen.
int StoredCatType();

/// The coat, the clothes, the flag, the glasses, the hat, the collar and its pendant.
void Dress(Object& model);
void DressCostume(Object& model);

}
