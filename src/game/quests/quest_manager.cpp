/*
 * Counts events against the level's quests and passes the results to the HUD. OnCreate subscribes
 * to every quest type, quests then arrive through Add, and a second after OnStart the list is
 * shown and counting begins. From there each event runs from QuestListener to UpdateScore.
 */
#include "game/quests/quest_manager.h"

#include "engine/core/log.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "game/quests/hud/quest_ui_controller.h"
#include "game/quests/quest_event_manager.h"
#include "game/quests/quests_data.h"

namespace game::inline quests {
namespace {

constexpr float kShowListAfter = 1;

}

void QuestManager::Add(Quest quest) {
    if (std::ranges::count(quests, quest.id, &Quest::id) > 0) return LogError(" quest {} already exists", quest.id);
    quests.push_back(std::move(quest));
}

const Quest* QuestManager::Find(std::string_view questName) const {
    const auto found = std::ranges::find(quests, questName, &Quest::name);
    // The pointer leads into the vector, so it holds only until the next Add, which may move the
    // quests.
    return found == quests.end() ? nullptr : &*found;
}

bool QuestManager::IsAvailableAndCompleted(int id) const {
    return std::ranges::any_of(quests, [id](const Quest& quest) { return quest.id == id && quest.isCompleted; });
}

void QuestManager::OnCreate() {
    questUIController = Get<QuestUIController>();
    for (const std::string_view name : QuestsData::kActivityTypes) {
        QuestEventManager::AddListener(name, [self = Ref(this)](std::string_view event) {
            // The listener may outlive this component, so it checks that the manager is still
            // there.
            if (self) self->QuestListener(event);
        });
    }
}

void QuestManager::OnStart() {
    After(kShowListAfter, &QuestManager::Start_late);
}

void QuestManager::Start_late() {
    isCounting = true;
    for (const Quest& quest : quests) questUIController->Display(quest);
}

void QuestManager::QuestListener(std::string_view questName) {
    if (!isCounting) return Report("QuestListener() qests list is null! Score is not assigned");
    const auto quest = std::ranges::find(quests, questName, &Quest::name);
    // Only the first quest of a type counts its events, and one left with the default id of -1
    // counts none.
    if (quest != quests.end() && quest->id >= 0) UpdateScore(*quest);
}

void QuestManager::UpdateScore(Quest& quest) {
    // A finished quest stops here, so its completion is announced once.
    if (quest.goal == 0 || quest.isCompleted) return;
    quest.UpdateProgress(1);
    questUIController->UpdateScore(quest);
    if (!quest.isCompleted) return;
    // The last quest to finish goes to the player instead of getting a banner.
    if (std::ranges::all_of(quests, &Quest::isCompleted)) {
        GameController::Instance()->player->OnQuestsCompleted();
    } else {
        questUIController->OnComplete(quest);
    }
}

}
