#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Image;
class Label;
}

namespace game::inline quests {

struct Quest;

/// A row of the quest list: a badge, the objective, the count and a bar.
class UIItemQuest : public Component {
public:
    static void Describe(Type<UIItemQuest>& type);

    void Show(const Quest& quest, Color accent);
    /// Shows a new count, and draws the eye to it.
    void Advance(const Quest& quest);
    /// How large the objective can be and still fit, or 0 while the row has not been laid out.
    float LargestFittingSize();
    /// Draws the objective at this size, which is at most its own, so that every row can share one.
    void SetObjectiveSize(float em);

private:
    void OnFrame() override;
    void SetScore(const Quest& quest);
    void SetColor(Color accent);
    void SetCompleted();

    Ref<Label> label;
    Ref<Label> labelScore;
    Ref<Image> badge;
    Ref<Image> icon;
    /// Takes the icon's place when the quest is done.
    Ref<Object> tick;
    Ref<Image> bar;
    Color colorComplete;
    /// The objective's size as the template gives it.
    float objectiveSize = 0;
    /// What the bar is growing towards, from 0 to 1.
    float progress = 0;
};

}
