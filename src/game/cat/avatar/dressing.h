#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

/// Dressing an avatar's animated model from the save, or from what the wardrobe tries on. A stored index outside its
/// list is logged, and the one that a new player has is used instead.
namespace game::inline cat {

/// What the cat wears, by the indices of the save. 0 is nothing, and -1 for the costume.
struct Look {
    int skin = 0, clothes = 0, flag = 0, glasses = 0, hat = 0, collar = 0, pendant = 0, costume = -1;
    /// Collar 1 in its plain, free variant.
    bool freeCollar = false;

    bool operator==(const Look&) const = default;
};

/// The `PlayerSetup::Weight` that the player has chosen.
int StoredCatType();
/// The look that the save holds, with what does not exist replaced.
Look StoredLook(Object& model);

/// The coat, the clothes, the flag, the glasses, the hat, the collar and its pendant.
void Dress(Object& model);
void Dress(Object& model, const Look& look);
/// The same for an avatar of another player's, whose coats are those of its own cat type.
void DressAs(Object& model, const Look& look, int catType);
void DressCostume(Object& model);

}
