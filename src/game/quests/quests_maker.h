#pragma once

#include "engine/scene/component.h"
#include "game/quests/quest.h"
#include "game/quests/quests_data.h"

namespace game::inline quests {

/// A quest as a level's designer writes it down, beside a `QuestsMaker`.
class ActivityQuest : public Component {
public:
    /// A quest's objective is the text of this id plus its own.
    static constexpr int localizationSectionCode = 5000;

    static void Describe(Type<ActivityQuest>& type);

    /// Every type but one has a way to make its record.
    static bool CanHaveRecord(std::string_view type) { return type != "RideHorse"; }

    /// Puts it on the level's list in the next frame.
    void Initialize() { After(0, &ActivityQuest::Create); }
    std::string_view TypeName() const { return QuestsData::NameOf(InitMethod); }

private:
    void Create();

    QuestsData::ActivityQuestTypes InitMethod{};
    int id = -1;
    int goal = 0;
    /// A white sprite for its row, if not the usual paw.
    Asset<Sprite> icon;
};

/// Gives a single-player level the quests on its object, unless it is disabled.
class QuestsMaker : public Component {
    void OnStart() override;
};

}
