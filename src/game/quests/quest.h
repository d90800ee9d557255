#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "game/prelude.h"

namespace engine::inline ui {
struct Sprite;
}

namespace game::inline quests {

/// One of the level's quests, and how far the player has come with it.
struct Quest {
    void UpdateProgress(int value) {
        score += value;
        if (score >= goal) isCompleted = true;
    }

    /// The name of its type, which is the event that it counts.
    std::string_view name;
    int id = -1;
    /// How many events complete it. With 0 it counts nothing and never ends.
    int goal = 0;
    /// What to do, in the player's language.
    std::string objective;
    Asset<Sprite> icon;
    int score = 0;
    bool isCompleted = false;
};

}
