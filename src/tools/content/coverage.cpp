/*
 * Compares what the scenes offer with what the game knows of. The survey walks the built scenes
 * and collects names in sets, so a quest type found in ten scenes counts once; the second step
 * goes through the game's own lists and keeps the names that those sets lack.
 */
#include "tools/content/coverage.h"

#include "tools/content/content_check.h"

#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/settings.h"
#include "engine/scene/template_reader.h"
#include "engine/scene/types.h"
#include "game/achievements/achievement_config.h"
#include "game/quests/quests_maker.h"
#include "game/quests/seeds/quest_seed_base.h"

namespace tools::inline content {
namespace {

// The base class can only be asked of an object, so one is made and dropped again. A kind without
// a `create` cannot be made and does not count.
bool IsSeedKind(const TypeInfo& kind) {
    if (!kind.create) return false;
    const std::unique_ptr<Component> sample = kind.create();
    return dynamic_cast<QuestSeedBase*>(sample.get()) != nullptr;
}

// The achievements that count something other than a quest: a level won, a purchase in the shop.
bool CountsMoreThanQuests(std::string_view id) {
    // No quest type need bear these names, so without this exception they could be reported as
    // gaps.
    return id == "LevelsChampion" || id == "EquipmentCollector";
}

}

Coverage Survey() {
    Coverage coverage;
    Types& types = Use<Types>();
    ForEachSceneOfTheBuild([&](Object& top, const TemplateReader&, std::string_view) {
        top.ForEach(Include::Inactive, [&](const Object& object) {
            for (const auto& component : object.Components()) {
                if (const auto* quest = dynamic_cast<const ActivityQuest*>(component.get()))
                    coverage.questTypes.emplace(quest->TypeName());
                // The name comes from the registry, because FindGaps looks these up by the
                // registry's names.
                if (dynamic_cast<const QuestSeedBase*>(component.get()))
                    coverage.seedKinds.insert(types.Of(typeid(*component)).name);
            }
        });
    });
    return coverage;
}

Gaps FindGaps(const Coverage& coverage) {
    Gaps gaps;
    for (const std::string_view type : QuestsData::kActivityTypes)
        if (ActivityQuest::CanHaveRecord(type) && !coverage.questTypes.contains(type))
            gaps.questTypes.emplace_back(type);

    const Types& types = Use<Types>();
    for (const std::string_view name : types.Names())
        if (IsSeedKind(*types.Find(name)) && !coverage.seedKinds.contains(name)) gaps.seedKinds.emplace_back(name);

    // An achievement is matched by its `questName`, so two items that share a missing one are both
    // listed.
    for (const AchievementConfigItem& item : Use<Settings>().Read<AchievementConfig>("achievements").items)
        if (!CountsMoreThanQuests(item.questName) && !coverage.questTypes.contains(item.questName))
            gaps.achievements.push_back(item.questName);
    return gaps;
}

}
