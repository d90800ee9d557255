#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
class Animator;
}

namespace engine::inline ui {
class Label;
}

namespace game::inline dance {

class GameManager;
class SfxController;

/// Judges the player's answers, and keeps the score and the multiplier. It lies beside the `UISymbolsGenerator`.
class SymbolsCatching : public Component {
public:
    static void Describe(Type<SymbolsCatching>& type);

    /// Brings in the answer buttons, one by one.
    void InitButtons() { Run(InitButtonsSequence()); }
    void HideButtons();

    /// The button of the symbol `id` was pressed.
    void OnButtonDown(int id);
    /// A caught symbol has landed on the score.
    void AssignScore();
    /// A wrong answer, or a symbol that got away.
    void OnFail();

    int GetScore() const { return score; }
    int GetFailedTotal() const { return failCountTotal; }

private:
    void OnStart() override { HidePraise(); }

    Routine InitButtonsSequence();
    void OnScore();
    void LevelUp();
    void SetMultiplier(int value);
    void ShowProgress();
    void HidePraise();

    Ref<GameManager> gameManager;
    Ref<SfxController> sfxController;
    Ref<Label> scoreLabel;
    Ref<Animator> scoreValueAnimator;
    /// Its first child is the bar that grows towards the next multiplier.
    Ref<Label> multiplierLabel;
    Ref<Animator> multiplierAnimator;
    Ref<Label> announcerLabel;
    std::vector<Ref<Animator>> buttonsAnimator;

    int score = 0;
    int multiplier = 1;
    /// Catches since the last level-up or miss.
    int counter = 0;
    /// Misses in a row, and in the whole song.
    int failCounter = 0;
    int failCountTotal = 0;
};

}
