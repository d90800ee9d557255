/*
 * Compares each pressed button with the symbol that is due, and keeps score, multiplier and
 * misses. A catch counts at once in `OnScore`, but the label, the bar and any level-up wait for
 * `AssignScore`, when the symbol's copy lands. A miss shows at once, takes the multiplier back to
 * 1 and, after enough in a row, ends the game.
 */
#include "game/dance/symbols_catching.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "game/dance/game_manager.h"
#include "game/dance/sfx_controller.h"
#include "game/dance/ui_symbols_generator.h"
#include "game/foundation/texts/localization_manager.h"

namespace game::inline dance {
namespace {

constexpr int kCatchesPerLevel = 10;
constexpr int kHighestMultiplier = 4;
constexpr int kMissesToLose = 9;
/// With the multiplier added, the text that praises it.
constexpr int kPraiseTexts = 10000;
constexpr float kPraiseSeconds = 2;
constexpr float kButtonInterval = 0.3f;

}

void SymbolsCatching::Describe(Type<SymbolsCatching>& type) {
    type.Field("gameManager", &SymbolsCatching::gameManager)
        .Field("sfxController", &SymbolsCatching::sfxController)
        .Field("scoreLabel", &SymbolsCatching::scoreLabel)
        .Field("scoreValueAnimator", &SymbolsCatching::scoreValueAnimator)
        .Field("multiplierLabel", &SymbolsCatching::multiplierLabel)
        .Field("multiplierAnimator", &SymbolsCatching::multiplierAnimator)
        .Field("announcerLabel", &SymbolsCatching::announcerLabel)
        .Field("buttonsAnimator", &SymbolsCatching::buttonsAnimator)
        .Field("score", &SymbolsCatching::score)
        .Field("multiplier", &SymbolsCatching::multiplier)
        .Method("OnButtonDown", &SymbolsCatching::OnButtonDown);
}

Routine SymbolsCatching::InitButtonsSequence() {
    for (const auto& button : buttonsAnimator) {
        // The wait comes first, so the first button shows after 0.3 seconds and the third after
        // 0.9.
        co_await Seconds(kButtonInterval);
        button->SetTrigger("Show");
    }
}

void SymbolsCatching::HideButtons() {
    for (const auto& button : buttonsAnimator) button->SetTrigger("Hide");
}

void SymbolsCatching::OnButtonDown(int id) {
    const auto& generator = *Get<UISymbolsGenerator>();
    // While the generator is paused, a press counts neither as a catch nor as a miss.
    if (generator.IsPaused()) return;
    id == generator.GetActualSymbolID() ? OnScore() : OnFail();
}

void SymbolsCatching::OnScore() {
    Get<UISymbolsGenerator>()->HideFirst();
    ++counter;
    // Uses the multiplier at the moment of the catch, even if it changes before the copy lands.
    score += multiplier;
    failCounter = 0;
    sfxController->score->Play();
}

void SymbolsCatching::AssignScore() {
    scoreLabel->text = std::to_string(score);
    scoreValueAnimator->SetTrigger("Play");
    // Tested on landing, not on the catch. Further catches may have been made meanwhile, so the
    // counter can be past 10, and those above it are dropped by the reset.
    if (counter >= kCatchesPerLevel) {
        counter = 0;
        LevelUp();
    }
    ShowProgress();
}

void SymbolsCatching::LevelUp() {
    // Text and sound use the multiplier before it is raised: going from 1X to 2X shows text 10001
    // and plays sound 1. At 4X the multiplier stays, but the praise still comes.
    announcerLabel->text = Localized(kPraiseTexts + multiplier);
    announcerLabel->Owner().SetActive(true);
    sfxController->PlayAnnouncerSound(multiplier);
    After(kPraiseSeconds, &SymbolsCatching::HidePraise);

    SetMultiplier(std::min(multiplier + 1, kHighestMultiplier));
    sfxController->comboUp->Play();
}

void SymbolsCatching::OnFail() {
    counter = 0;
    SetMultiplier(1);
    ShowProgress();
    sfxController->fail->Play();
    ++failCountTotal;
    // The ninth miss in a row passes this line. A catch in between sets `failCounter` back to 0,
    // while `failCountTotal` keeps growing.
    if (++failCounter < kMissesToLose) return;
    gameManager->OnGameOver();
    Get<UISymbolsGenerator>()->Pause(true);
}

void SymbolsCatching::SetMultiplier(int value) {
    multiplier = value;
    multiplierLabel->text = std::to_string(multiplier) + "X";
    multiplierAnimator->SetTrigger("Play");
}

void SymbolsCatching::ShowProgress() {
    // Seven catches scale the bar to 0.7. The callers have already reset a counter of ten or more,
    // so it stays below full height.
    multiplierLabel->Owner().Child(0).SetLocalScale({1, static_cast<float>(counter) / kCatchesPerLevel, 1});
}

void SymbolsCatching::HidePraise() {
    announcerLabel->Owner().SetActive(false);
}

}
