/*
 * Turns quest changes and offers into what the player sees. Display takes a row from the pool and
 * files it under its quest's id, and UpdateScore later finds it there, so a quest must be
 * displayed before it can advance. New rows set a flag that OnFrame clears once all of them share
 * one text size. Offers travel the other way: seeds add themselves through OnAlertStart, and
 * OnActepted hands the acceptance back to them.
 */
#include "game/quests/hud/quest_ui_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/pool.h"
#include "game/quests/hud/ui_item_quest.h"
#include "game/quests/quest.h"
#include "game/quests/seeds/quest_seed_base.h"
#include "services/device/device.h"

namespace game::inline quests {
namespace {

constexpr float kBannerTime = 1.8f;
/// As long as the cat acts an accepted quest out.
constexpr float kAcceptedQuestTime = 5;

}

void QuestUIController::Describe(Type<QuestUIController>& type) {
    type.Field("list", &QuestUIController::list)
        .Field("uiPool", &QuestUIController::uiPool)
        .Field("palette", &QuestUIController::palette)
        .Field("completed", &QuestUIController::completed)
        .Field("completedObjective", &QuestUIController::completedObjective)
        .Field("jingle", &QuestUIController::jingle)
        .Field("exclamationMark", &QuestUIController::exclamationMark)
        .Field("keyHint", &QuestUIController::keyHint)
        .Method("OnActepted", &QuestUIController::OnActepted);
}

void QuestUIController::OnCreate() {
    keyHint->SetActive(!Use<Device>().isAndroid);
}

void QuestUIController::Display(const Quest& quest) {
    list->SetActive(true);
    const Ref row = uiPool->GetItem().Get<UIItemQuest>();
    // The colour is chosen before the row enters the map, so the map's size is the new row's
    // place: with three colours the fourth row gets 3 % 3 = 0, the first colour again. The palette
    // must not be empty.
    row->Show(quest, palette.at(uiQuests.size() % palette.size()));
    uiQuests[quest.id] = row;
    rowsToMatch = true;
}

void QuestUIController::OnFrame() {
    if (rowsToMatch) MatchRows();
}

void QuestUIController::MatchRows() {
    float shared = kInfinity;
    for (const auto& [id, row] : uiQuests) {
        if (!row) continue;
        // Leaving early keeps rowsToMatch set, so the next frame measures all rows afresh.
        const float fitting = row->LargestFittingSize();
        // A row that has not been laid out yet is matched on a later frame.
        if (fitting <= 0) return;
        shared = std::min(shared, fitting);
    }
    // Sizes are set only once every row is measured: rows that fit at 30, 24 and 28 all get 24.
    for (const auto& [id, row] : uiQuests) {
        if (row) row->SetObjectiveSize(shared);
    }
    rowsToMatch = false;
}

void QuestUIController::UpdateScore(const Quest& quest) {
    const auto row = uiQuests.find(quest.id);
    if (row == uiQuests.end()) return Report(fmt::format("! quest UI - ID mismatch questID: {} / UI ID: -1", quest.id));
    row->second->Advance(quest);
}

void QuestUIController::OnComplete(const Quest& quest) {
    // Each quest gets the banner's entrance and its whole time, however soon after another it comes.
    HideBanner();
    // Without this, a banner shown one second after another would be hidden by the first one's
    // timer, after 0.8 seconds.
    Cancel(&QuestUIController::HideBanner);
    completedObjective->text = quest.objective;
    completed->SetActive(true);
    jingle->Play();
    After(kBannerTime, &QuestUIController::HideBanner);
}

void QuestUIController::HideBanner() {
    completed->SetActive(false);
}

void QuestUIController::OnAlertStart(QuestSeedBase& questSeed) {
    exclamationMark->SetActive(true);
    const auto isThis = [&](const QuestSeedBase* offer) { return offer == &questSeed; };
    // A seed may repeat its offer while the cat stays in its trigger, and a second entry would
    // accept it twice.
    if (std::ranges::none_of(offers, isThis)) offers.emplace_back(questSeed);
}

void QuestUIController::OnAlertEnd() {
    offers.clear();
    exclamationMark->SetActive(false);
}

void QuestUIController::OnActepted() {
    // The offers are moved out first, so a seed that changes the list while being accepted does
    // not disturb this loop.
    for (const Ref<QuestSeedBase>& seed : std::exchange(offers, {})) {
        if (!seed) continue;
        seed->OnAccepted(kAcceptedQuestTime);
        GameController::Instance()->player->Owner().Send(seed->GetQuestName());
    }
    OnAlertEnd();
}

}
