/*
 * Turns an achievement's data into the texts, bar and stars of one row. Every call rewrites them
 * all, so it serves the first display, a new score and a change of language alike.
 */
#include "game/achievements/ui_item.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/texts/localization_manager.h"

namespace game::inline achievements {

void UIItem::Describe(Type<UIItem>& type) {
    type.Field("icon", &UIItem::icon)
        .Field("title", &UIItem::title)
        .Field("score", &UIItem::score)
        .Field("description", &UIItem::description)
        .Field("reward", &UIItem::reward)
        .Field("completed", &UIItem::completed)
        .Field("progress", &UIItem::progress)
        .Field("fill", &UIItem::fill)
        .Field("stars", &UIItem::stars)
        .Field("colorComplete", &UIItem::colorComplete);
}

void UIItem::Display(const AchievementData& data) {
    icon->sprite = data.config.icon;
    title->text = Localized(data.config.titleID);
    description->text = Localized(data.config.descriptionID, data.Goal());
    reward->text = std::to_string(data.Reward());
    // The score is back at 0 once the last tier is complete, so the goal stands in for it: 20/20
    // rather than 0/20.
    DisplayScore(data.isAccomplished ? data.Goal() : data.score, data.Goal());
    for (int tier = 0; tier < kAchievementTiers; ++tier) stars[tier]->SetEnabled(tier < data.Stars());
    if (data.isAccomplished) Accomplished();
}

void UIItem::DisplayScore(int value, int goal) {
    score->text = fmt::format("{}/{}", value, goal);
    // A goal of 0 is divided as 1, which avoids a division by zero.
    fill->fillAmount = static_cast<float>(value) / static_cast<float>(std::max(1, goal));
}

// Display has no step that undoes this, which fits an achievement that stays accomplished.
void UIItem::Accomplished() {
    Ref(Get<Image>())->color = colorComplete;
    completed->SetActive(true);
    progress->SetActive(false);
}

}
