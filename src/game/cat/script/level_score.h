#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Label;
}

namespace game::inline cat {

/// The points of one level.
struct LevelScore {
    /// The least and the most that a deed pays.
    struct Reward {
        int least;
        int most;

        int Draw() const;
    };

    static void Describe(Type<LevelScore>& type);

    /// Changes the score, and shows it.
    void Set(int score);
    void Add(int points);
    /// The same with a flourish of the label.
    void AddAndCelebrate(int points);

    /// The score.
    int skore = 0;
    Ref<Label> scoreLabel;
    /// The carousel pays no more.
    bool konecS = false;
};

}
