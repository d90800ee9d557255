#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline quests {
class QuestsMaker;
}

namespace game::inline world {

/// "Amusement park": the fair's own part. Of its bundles of quests it keeps one, drawn at random as the level starts,
/// so that a visit asks for one of several sets of deeds.
class ZabavniPark : public Component {
public:
    static void Describe(Type<ZabavniPark>& type);

    /// Enables one bundle, at random, and disables the others. With none, it does nothing.
    void ChooseQuestBundle();

private:
    /// Before the bundles start, so that only the chosen one makes its quests.
    void OnCreate() override { ChooseQuestBundle(); }

    std::vector<Ref<QuestsMaker>> questBundles;
};

}
