/*
 * Switches all quest bundles off, then one random bundle on.
 */
#include "game/world/park/zabavni_park.h"

#include "engine/scene/type.h"
#include "game/foundation/utilities.h"
#include "game/quests/quests_maker.h"

namespace game::inline world {

void ZabavniPark::Describe(Type<ZabavniPark>& type) {
    type.Field("questBundles", &ZabavniPark::questBundles).Method("ChooseQuestBundle", &ZabavniPark::ChooseQuestBundle);
}

void ZabavniPark::ChooseQuestBundle() {
    if (questBundles.empty()) return;
    for (const Ref<QuestsMaker>& bundle : questBundles) {
        if (bundle) bundle->SetEnabled(false);
    }
    // Relies on the upper end being excluded: three bundles give RandomInt(0, 3) and indexes 0 to
    // 2. An empty entry can be drawn, which leaves every bundle off.
    const Ref<QuestsMaker>& chosen = questBundles[Utilities::RandomInt(0, static_cast<int>(questBundles.size()))];
    if (chosen) chosen->SetEnabled(true);
}

}
