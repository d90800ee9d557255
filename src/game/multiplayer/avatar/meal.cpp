/*
 * Limits how long a meal lies about: OnStart sets a timer of kMealLife, after which konec, acting
 * only on the owner's copy, has the room's match destroy the networked object.
 */
#include "game/multiplayer/avatar/meal.h"

#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "game/multiplayer/match/room_multiplayer_menu.h"

namespace game::inline multiplayer {

void destroy::Describe(Type<destroy>& type) {
    type.Method("konec", &destroy::konec);
}

void destroy::OnStart() {
    After(RoomMultiplayerMenu::kMealLife, &destroy::konec);
}

void destroy::konec() {
    if (!IsMine()) return;
    if (Object* room = FindByTag("Room")) {
        if (auto* match = room->Get<RoomMultiplayerMenu>()) match->DestroyZradlo(&View()->Owner());
    }
}

}
