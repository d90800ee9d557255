#include "game/world/breakables/rewarding_prop.h"

#include "engine/physics/collider.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"

namespace game::inline world {

void RewardingProp::FindCat() {
    const GameController* controller = GameController::Instance();
    // In a match this is the cat of this game's player, once the match has made it.
    if (!kocka && controller) kocka = controller->player;
}

void RewardingProp::Reward() {
    if (kocka) kocka->odmena(0);
}

void RewardingProp::NotePush(const Contact& contact) {
    // In a match, what a cat knocks down pays that cat, which counts only on its own player's screen.
    if (IsMultiplayer() && contact.other.Owner().HasTag("Player")) {
        if (auto* cat = contact.other.Owner().Get<kockaskript>()) kocka = cat;
    }
    if (kocka && contact.other.Owner().HasTag(kocka->Owner().Tag())) kocka->OnCollisionToMovable();
}

}
