#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline quests {

/// Makes the seed on its object ignore the cat until other quests are done.
class QuestCondition : public Component {
public:
    static void Describe(Type<QuestCondition>& type);

    bool IsCompleted() const;

private:
    std::vector<int> questIds;
};

}
