#include "game/world/breakables/rewarding_prop.h"

#include "engine/physics/collider.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"

namespace game::inline world {

void RewardingProp::FindCat() {
    const GameController* controller = GameController::Instance();
    if (!kocka && controller && IsSinglePlayer()) kocka = controller->player;
}

void RewardingProp::Reward() {
    if (kocka) kocka->odmena(0);
}

void RewardingProp::NotePush(const Contact& contact) {
    if (kocka && contact.other.Owner().HasTag(kocka->Owner().Tag())) kocka->OnCollisionToMovable();
}

}
