/*
 * Turns the ActivityQuest components beside a QuestsMaker into records in the QuestManager.
 * OnStart schedules each one, and Create adds it a frame later.
 */
#include "game/quests/quests_maker.h"

#include "engine/scene/type.h"
#include "engine/ui/paint/sprite.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/quests/quest_manager.h"

namespace game::inline quests {

void ActivityQuest::Describe(Type<ActivityQuest>& type) {
    type.Field("InitMethod", &ActivityQuest::InitMethod)
        .Field("id", &ActivityQuest::id)
        .Field("goal", &ActivityQuest::goal)
        .Field("icon", &ActivityQuest::icon);
}

void ActivityQuest::Create() {
    const std::string_view name = TypeName();
    if (!CanHaveRecord(name)) return Report(fmt::format("there can be no quest of the type {}", name));
    // The objective is looked up by number: a quest with the id 12 shows text 5012.
    GameController::Instance()->GetQuestManager()->Add(
        {.name = name, .id = id, .goal = goal, .objective = Localized(localizationSectionCode + id), .icon = icon});
}

void QuestsMaker::OnStart() {
    if (!IsSinglePlayer()) return;
    // The language is loaded before any quest is scheduled, because Create copies the translated
    // objective into the record.
    LocalizationManager::Instance().LoadApplicationLanguage();
    for (ActivityQuest* quest : Owner().GetAll<ActivityQuest>()) quest->Initialize();
}

}
