#pragma once

#include "game/prelude.h"
#include "services/store/store.h"

namespace game::inline foundation {

/// Puts right what the save holds that the game could not have written: a key of the wrong type, or a number out of
/// its range. A value that still reads as the right thing (a whole number kept as a float, say) is kept; anything else
/// falls back to what a new save starts with. Keys that the game does not know are left as they are.
void RepairSave(Store& store);

}
