/*
 * Builds one row for each achievement at the start, then leaves the panel hidden until it is asked
 * for. The rows refresh themselves as deeds are counted; only a change of language needs a pass
 * from here.
 */
#include "game/achievements/achievements_ui_controller.h"

#include "engine/scene/type.h"
#include "engine/ui/widget.h"
#include "game/achievements/achievements_manager.h"
#include "game/achievements/ui_item.h"
#include "game/foundation/pool.h"

namespace game::inline achievements {

void AchievementsUIController::Describe(Type<AchievementsUIController>& type) {
    type.Field("panel", &AchievementsUIController::panel)
        .Field("content", &AchievementsUIController::content)
        .Field("uiPool", &AchievementsUIController::uiPool)
        .Field("offsetY", &AchievementsUIController::offsetY)
        .Method("Show", &AchievementsUIController::Show)
        .Method("Hide", &AchievementsUIController::Hide)
        .Method("OnLanguageChange", &AchievementsUIController::OnLanguageChange);
}

void AchievementsUIController::OnStart() {
    float height = 0;
    for (Achievement& achievement : AchievementsManager::Instance()->GetAchievements()) {
        const Object& row = uiPool->GetItem();
        // The y axis points up, so rows go down by negative offsets: at 170 apart, three lie at 0,
        // -170 and -340, and the content is 510 high.
        Ref(row.Get<Widget>())->offset = {0, -height};
        achievement.SetUIItem(*uiItems.emplace_back(row.Get<UIItem>()));
        height += static_cast<float>(offsetY);
    }
    content->size.y = height;
    Hide();
}

void AchievementsUIController::OnLanguageChange() {
    const std::span<const Achievement> all = AchievementsManager::Instance()->GetAchievements();
    // Row i belongs to achievement i, as OnStart made them together.
    for (size_t i = 0; i < uiItems.size(); ++i) uiItems[i]->Display(all[i].GetData());
}

}
