/*
 * Shows the state of a timed reward and lets the player claim it. OnCreate hides the parts, finds
 * the TimedRewards on the same object and connects to its signals, which from then on drive the
 * canvas, the ready mark and the reward panel. OnFrame rewrites the countdown. Claim only passes
 * on the request; the prize appears when onClaimPrize reports its index.
 */
#include "game/menu/timed_rewards_screen.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/commerce/timed_rewards.h"
#include "game/foundation/texts/localization_manager.h"

namespace game::inline menu {
namespace {

constexpr int kReadyText = 7017;
constexpr int kCoinsWonText = 4010;

}

// OnLanguageChange is bound to OnFrame, which builds the text anew and so picks up the new
// language.
void TimedRewardsInterface::Describe(Type<TimedRewardsInterface>& type) {
    type.Field("canvas", &TimedRewardsInterface::canvas)
        .Field("buttonClaim", &TimedRewardsInterface::buttonClaim)
        .Field("textInfo", &TimedRewardsInterface::textInfo)
        .Field("ready", &TimedRewardsInterface::ready)
        .Field("panelReward", &TimedRewardsInterface::panelReward)
        .Field("textReward", &TimedRewardsInterface::textReward)
        .Field("imageRewardMessage", &TimedRewardsInterface::imageRewardMessage)
        .Method("Claim", &TimedRewardsInterface::Claim)
        .Method("CloseReward", &TimedRewardsInterface::CloseReward)
        .Method("OnLanguageChange", &TimedRewardsInterface::OnFrame);
}

void TimedRewardsInterface::OnCreate() {
    canvas->SetActive(false);
    panelReward->SetActive(false);
    ready->SetActive(false);
    buttonClaim->interactable = false;
    timedRewards = Get<TimedRewards>();
    // The callbacks capture `this`, so their connections are held as members of the screen. After
    // a failed start the canvas stays hidden.
    initialized = timedRewards->onInitialize.Connect([this](bool failed, const std::string&) {
        if (!failed) canvas->SetActive(true);
    });
    canClaim = timedRewards->onCanClaim.Connect([this] { OnCanClaim(); });
    claimed = timedRewards->onClaimPrize.Connect([this](int index) {
        const Reward& reward = timedRewards->GetReward(index);
        // A reward of 50 fills 50 into the coin text; with 0 or less, `unit` is itself the number
        // of the text to show.
        textReward->text = reward.reward > 0 ? Localized(kCoinsWonText, reward.reward) : Localized(reward.unit);
        // Without a sprite the image keeps the one it had.
        if (reward.sprite) imageRewardMessage->sprite = reward.sprite;
        panelReward->SetActive(true);
        ready->SetActive(false);
        buttonClaim->interactable = false;
    });
}

void TimedRewardsInterface::OnFrame() {
    if (!timedRewards->IsInitialized()) return;
    textInfo->text = timedRewards->CanClaim() ? Localized(kReadyText) : timedRewards->GetFormattedTime();
}

void TimedRewardsInterface::OnCanClaim() {
    buttonClaim->interactable = true;
    ready->SetActive(true);
}

void TimedRewardsInterface::Claim() {
    // Tested again at the press, independently of the button's state.
    if (!timedRewards->CanClaim()) return;
    const int count = timedRewards->RewardCount();
    // Without random choice the reward is the first one, at index 0.
    ClaimReward(timedRewards->isRewardRandom ? Use<Random>().Int(0, count) : 0);
}

void TimedRewardsInterface::ClaimReward(int index) {
    timedRewards->ClaimReward(index);
}

void TimedRewardsInterface::CloseReward() {
    panelReward->SetActive(false);
}

}
