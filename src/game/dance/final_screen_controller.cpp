/*
 * Reveals the result step by step. OnStart hides the stars and the coins, and Initialize shows the
 * screen and starts Reveal, which waits, lights the stars one after another and ends with the
 * coins.
 */
#include "game/dance/final_screen_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"

namespace game::inline dance {
namespace {

/// About so many symbols may be missed without losing a star.
constexpr int kForgiven = 5;
constexpr int kStarCount = 3;
/// The song is heard for this long after the screen comes up.
constexpr float kRevealDelay = 3;
constexpr float kStarInterval = 0.2f;

}

void FinalScreenController::Describe(Type<FinalScreenController>& type) {
    type.Field("screen", &FinalScreenController::screen)
        .Field("coinsHolder", &FinalScreenController::coinsHolder)
        .Field("coinsLabel", &FinalScreenController::coinsLabel)
        .Field("stars", &FinalScreenController::stars);
}

void FinalScreenController::OnStart() {
    for (const auto& star : stars) star->SetActive(false);
    coinsHolder->SetActive(false);
}

void FinalScreenController::Initialize(int coins, int symbolsTotal, int failedTotal) {
    screen->SetActive(true);
    // With 65 symbols, each star asks for (65 - 5) / 3 = 20 more. The division drops any
    // remainder.
    Run(Reveal(coins, symbolsTotal - failedTotal, (symbolsTotal - kForgiven) / kStarCount));
}

Routine FinalScreenController::Reveal(int coins, int caught, int caughtPerStar) {
    co_await Seconds(kRevealDelay);
    int needed = 0;
    for (const auto& star : stars) {
        needed += caughtPerStar;
        // The catch must exceed the sum so far: with 20 for each star, 50 caught passes 20 and 40
        // but not 60, so two stars light up.
        if (caught <= needed) continue;
        star->SetActive(true);
        star->Get<Animator>()->SetTrigger("Play");
        co_await Seconds(kStarInterval);
    }
    coinsLabel->text = "+" + std::to_string(coins);
    coinsHolder->SetActive(true);
}

}
