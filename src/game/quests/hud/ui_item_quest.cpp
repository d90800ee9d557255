/*
 * Fills one row of the list and animates its bar. Show sets up the row and Advance updates it;
 * both go through SetScore, which writes the count and the target that OnFrame moves the bar
 * towards. The list's owner measures with LargestFittingSize and then imposes a common size with
 * SetObjectiveSize.
 */
#include "game/quests/hud/ui_item_quest.h"

#include "engine/scene/type.h"
#include "engine/ui/flourish.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/quests/quest.h"

namespace game::inline quests {
namespace {

/// In bars a second.
constexpr float kFillSpeed = 1.5f;

}

void UIItemQuest::Describe(Type<UIItemQuest>& type) {
    type.Field("label", &UIItemQuest::label)
        .Field("labelScore", &UIItemQuest::labelScore)
        .Field("badge", &UIItemQuest::badge)
        .Field("icon", &UIItemQuest::icon)
        .Field("tick", &UIItemQuest::tick)
        .Field("bar", &UIItemQuest::bar)
        .Field("colorComplete", &UIItemQuest::colorComplete);
}

void UIItemQuest::Show(const Quest& quest, Color accent) {
    // Zero means the template's size has not been read yet. It is read once, because
    // SetObjectiveSize may since have shrunk the label.
    if (objectiveSize == 0) objectiveSize = label->size;
    label->size = objectiveSize;
    label->text = quest.objective;
    if (quest.icon.IsSet()) icon->sprite = quest.icon;
    SetColor(accent);
    SetScore(quest);
}

void UIItemQuest::Advance(const Quest& quest) {
    SetScore(quest);
    if (quest.isCompleted) SetCompleted();
    for (PopIn* pop : Owner().GetAllInChildren<PopIn>()) pop->Play();
}

float UIItemQuest::LargestFittingSize() {
    const Widget* widget = label->Get<Widget>();
    if (!widget || widget->Size().x <= 0) return 0;
    // Measuring starts from the full size, as an earlier match may have left a smaller one.
    label->size = objectiveSize;
    return label->FittedSize();
}

void UIItemQuest::SetObjectiveSize(float em) {
    label->size = std::min(em, objectiveSize);
}

void UIItemQuest::OnFrame() {
    // Growing from 0.25 to 0.5 takes a sixth of a second; the minimum keeps the bar from
    // overshooting.
    bar->fillAmount = std::min(progress, bar->fillAmount + kFillSpeed * Time().delta);
}

void UIItemQuest::SetScore(const Quest& quest) {
    // A quest without a goal keeps the row's count and bar as they were, and the division below
    // never meets a zero.
    if (quest.goal <= 0) return;
    labelScore->text = fmt::format("{}/{}", quest.score, quest.goal);
    progress = static_cast<float>(quest.score) / static_cast<float>(quest.goal);
}

void UIItemQuest::SetColor(Color accent) {
    badge->color = bar->color = labelScore->color = accent;
}

void UIItemQuest::SetCompleted() {
    SetColor(colorComplete);
    label->color = colorComplete;
    icon->Owner().SetActive(false);
    tick->SetActive(true);
}

}
