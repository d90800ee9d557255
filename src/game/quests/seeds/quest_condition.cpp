/*
 * Answers whether every listed quest is both available and completed.
 */
#include "game/quests/seeds/quest_condition.h"

#include "engine/scene/type.h"
#include "game/foundation/game_controller.h"
#include "game/quests/quest_manager.h"

namespace game::inline quests {

void QuestCondition::Describe(Type<QuestCondition>& type) {
    type.Field("questIds", &QuestCondition::questIds);
}

bool QuestCondition::IsCompleted() const {
    const Ref manager = GameController::Instance()->GetQuestManager();
    // With an empty list all_of gives true, so the condition then holds the seed back from
    // nothing.
    return std::ranges::all_of(questIds, [&](int id) { return manager->IsAvailableAndCompleted(id); });
}

}
