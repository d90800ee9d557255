/*
 * Lets a punch by the cat inside the trigger fire the seed and kill the creature on the same
 * object.
 */
#include "game/quests/seeds/prey_seeds.h"

#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/game_controller.h"

namespace game::inline quests {

void QuestSeedCatchMice::OnQualifiedStay(Collider&) {
    if (!Ref(GameController::Instance()->player->Get<CatMovement>())->IsInPunch) return;
    // Once fired, the base passes on no more stays, so the kill below happens once.
    OnCompleted();
    if (IKillable* creature = Get<IKillable>()) creature->OnDead(destroyOnCatch);
}

void QuestSeedCatchPrey::Describe(Type<QuestSeedCatchPrey>& type) {
    type.Extends<QuestSeedBase>().Field("destroyOnCatch", &QuestSeedCatchPrey::destroyOnCatch);
}

}
