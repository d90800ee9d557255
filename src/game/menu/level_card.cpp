/*
 * Shows progress on the level cards from the stars in the save, read once as each object starts.
 */
#include "game/menu/level_card.h"

#include "engine/scene/type.h"
#include "game/foundation/save_keys.h"

namespace game::inline menu {

void LevelLock::Describe(Type<LevelLock>& type) {
    type.Field("lockIcon", &LevelLock::lockIcon).Field("levelRequired", &LevelLock::levelRequired);
}

void LevelLock::OnStart() {
    if (levelRequired.empty() || Use<Store>().GetInt(keys::Stars(levelRequired)) > 0) return;
    lockIcon->SetActive(true);
    Owner().SetActive(false);
}

void skriptnahvezdy::Describe(Type<skriptnahvezdy>& type) {
    type.Field("hvezdy", &skriptnahvezdy::hvezdy);
}

void skriptnahvezdy::OnStart() {
    const int won = Use<Store>().GetInt(keys::Stars(Owner().Name()));
    // With 2 stars won, the objects at 0 and 1 are shown and the one at 2 is hidden.
    for (int star = 0; star < std::ssize(hvezdy); ++star) hvezdy[star]->SetActive(star < won);
}

}
