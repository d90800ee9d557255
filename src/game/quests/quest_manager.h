#pragma once

#include "engine/scene/component.h"
#include "game/quests/quest.h"

namespace game::inline quests {

class QuestUIController;

/// Keeps the level's quests, counts deeds against them, and ends the level when all are done.
class QuestManager : public Component {
public:
    /// Refused if its id is taken.
    void Add(Quest quest);
    const std::vector<Quest>& GetQuests() const { return quests; }
    /// The quest that counts the deeds of this type, if the level has one.
    const Quest* Find(std::string_view questName) const;
    bool IsAvailableAndCompleted(int id) const;

    Ref<QuestUIController> questUIController;

private:
    void OnCreate() override;
    void OnStart() override;
    /// Shows the list, by when every `QuestsMaker` has had its turn.
    void Start_late();
    void QuestListener(std::string_view questName);
    void UpdateScore(Quest& quest);

    std::vector<Quest> quests;
    bool isCounting = false;
};

}
