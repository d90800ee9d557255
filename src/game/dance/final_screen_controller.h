#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Label;
}

namespace game::inline dance {

/// The result of a dance: stars for the share of symbols caught, and then the coins won.
class FinalScreenController : public Component {
public:
    static void Describe(Type<FinalScreenController>& type);

    void Initialize(int coins, int symbolsTotal, int failedTotal);

private:
    void OnStart() override;
    Routine Reveal(int coins, int caught, int caughtPerStar);

    Ref<Object> screen;
    Ref<Object> coinsHolder;
    Ref<Label> coinsLabel;
    /// Each has an `Animator` with the trigger "Play".
    std::vector<Ref<Object>> stars;
};

}
