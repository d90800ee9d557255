#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Image;
class Label;
}

namespace game::inline cat {

/// What goes with the score's label: its jump at a reward, the points just won, and the way to the stars.
class ScoreMeter : public Component {
public:
    static void Describe(Type<ScoreMeter>& type);

    void Show(int score);
    void Celebrate(int points);

private:
    void OnFrame() override;

    Ref<Image> bar;
    /// Each is switched on once it has been earned.
    std::array<Ref<Object>, 3> stars;
    /// Rewards that follow closely add up in it.
    Ref<Label> gain;

    float goal = 0;
    int streak = 0;
    int streakPoints = 0;
    float sinceReward = kInfinity;
};

}
