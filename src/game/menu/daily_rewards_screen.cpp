/*
 * Shows the reward calendar, and leaves the reckoning to the DailyRewards on the same object.
 * OnStart makes a card for each day, and UpdateUI turns the day that is due and the last one
 * claimed into card states, buttons and texts. UpdateUI runs again when the time becomes known, on
 * opening, after a claim, on a change of language and when the countdown runs out. A claim is
 * passed on to DailyRewards, and its outcome comes back through a signal.
 */
#include "game/menu/daily_rewards_screen.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/commerce/daily_rewards.h"
#include "game/commerce/timed_rewards.h"
#include "game/foundation/texts/localization_manager.h"

namespace game::inline menu {
namespace {

// Ids in the language tables. The texts for the day, the time due and the coins won each take a
// value for "{0}"; the ready text takes none.
constexpr int kDayText = 7011;
constexpr int kTimeDueText = 7013;
constexpr int kReadyText = 7014;
constexpr int kCoinsWonText = 4010;

}

void DailyRewardUI::Describe(Type<DailyRewardUI>& type) {
    type.Field("textDay", &DailyRewardUI::textDay)
        .Field("textReward", &DailyRewardUI::textReward)
        .Field("imageRewardBackground", &DailyRewardUI::imageRewardBackground)
        .Field("imageReward", &DailyRewardUI::imageReward)
        .Field("claimed", &DailyRewardUI::claimed)
        .Field("available", &DailyRewardUI::available)
        .Field("colorClaim", &DailyRewardUI::colorClaim)
        .Field("colorUnclaimed", &DailyRewardUI::colorUnclaimed)
        .Method("OnLanguageChange", &DailyRewardUI::Refresh);
}

void DailyRewardUI::Refresh() {
    textDay->text = Localized(kDayText, day);
    // An amount above 0 is shown as a number. Otherwise the unit, itself a text id, stands alone.
    textReward->text = reward->reward > 0 ? std::to_string(reward->reward) : Localized(reward->unit);
    // Without a sprite, the picture already on the card stays.
    if (reward->sprite) imageReward->sprite = reward->sprite;
    // Claimed days and the one that is due share a colour; the two marks below tell them apart.
    imageRewardBackground->color = state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim;
    claimed->SetActive(state == DailyRewardState::CLAIMED);
    available->SetActive(state == DailyRewardState::UNCLAIMED_AVAILABLE);
}

void DailyRewardsInterface::Describe(Type<DailyRewardsInterface>& type) {
    type.Field("canvas", &DailyRewardsInterface::canvas)
        .Field("button", &DailyRewardsInterface::button)
        .Field("badge", &DailyRewardsInterface::badge)
        .Field("dailyRewardPrefab", &DailyRewardsInterface::dailyRewardPrefab)
        .Field("dailyRewardsGroup", &DailyRewardsInterface::dailyRewardsGroup)
        .Field("panelReward", &DailyRewardsInterface::panelReward)
        .Field("textReward", &DailyRewardsInterface::textReward)
        .Field("imageReward", &DailyRewardsInterface::imageReward)
        .Field("buttonClaim", &DailyRewardsInterface::buttonClaim)
        .Field("buttonClose", &DailyRewardsInterface::buttonClose)
        .Field("textTimeDue", &DailyRewardsInterface::textTimeDue)
        .Method("Show", &DailyRewardsInterface::Show)
        .Method("Hide", &DailyRewardsInterface::Hide)
        .Method("Claim", &DailyRewardsInterface::Claim)
        .Method("CloseReward", &DailyRewardsInterface::CloseReward)
        .Method("OnLanguageChange", &DailyRewardsInterface::UpdateUI);
}

void DailyRewardsInterface::OnCreate() {
    canvas->SetActive(false);
    panelReward->SetActive(false);
    // Until the time is known, there is no calendar to open.
    button->SetActive(false);
    dailyRewards = Get<DailyRewards>();
    initialized = dailyRewards->onInitialize.Connect([this](bool failed, const std::string&) {
        if (failed) return;
        // The calendar waits to be opened, with a mark on its button while a day is due, so that it never stands in
        // the way of a player who came to play.
        button->SetActive(true);
        UpdateUI();
    });
    claimedPrize = dailyRewards->onClaimPrize.Connect([this](int day) { OnClaimed(day); });
}

void DailyRewardsInterface::OnStart() {
    // Days count from 1, so that 0 can mean that none is due.
    for (int day = 1; day <= dailyRewards->DayCount(); ++day) {
        Object* card = Instantiate(dailyRewardPrefab, {.parent = &dailyRewardsGroup->Owner()});
        DailyRewardUI& ui = *dailyRewardsUI.emplace_back(card->Get<DailyRewardUI>());
        ui.day = day;
        // The card keeps a pointer to the calendar's own reward, which must stay in place as long
        // as the card is used.
        ui.reward = &dailyRewards->GetReward(day);
    }
    // If the time became known before the cards were made, that update had none to fill. If it is
    // still unknown, this call returns at once and the signal does the work later.
    UpdateUI();
}

void DailyRewardsInterface::Show() {
    canvas->SetActive(true);
    UpdateUI();
}

void DailyRewardsInterface::Hide() {
    canvas->SetActive(false);
    panelReward->SetActive(false);
}

void DailyRewardsInterface::UpdateUI() {
    if (!dailyRewards->IsInitialized()) return;
    // Comes before availableReward and lastReward are read below.
    dailyRewards->CheckRewards();
    using State = DailyRewardUI::DailyRewardState;
    for (const Ref<DailyRewardUI>& card : dailyRewardsUI) {
        DailyRewardUI& ui = *card;
        // The day that is due also lies past lastReward, so it is tested first. With lastReward 3
        // and availableReward 4, days 1 to 3 are claimed, 4 is available and 5 is not yet.
        ui.state = ui.day == dailyRewards->availableReward ? State::UNCLAIMED_AVAILABLE
                   : ui.day > dailyRewards->lastReward     ? State::UNCLAIMED_UNAVAILABLE
                                                           : State::CLAIMED;
        ui.Refresh();
    }
    readyToClaim = dailyRewards->availableReward > 0;
    buttonClaim->SetActive(readyToClaim);
    buttonClose->SetActive(!readyToClaim);
    badge->SetActive(readyToClaim);
    // While nothing is due, OnFrame writes this label instead.
    if (readyToClaim) textTimeDue->text = Localized(kReadyText);
}

void DailyRewardsInterface::OnFrame() {
    if (!dailyRewards->IsInitialized() || readyToClaim) return;
    const Span left = dailyRewards->GetTimeDifference();
    // The wait is over, so the check runs again. Once it finds a day due, readyToClaim ends the
    // countdown.
    if (left <= Span::zero()) return UpdateUI();
    // The clock text is put together only while the window is open; the wait itself is watched
    // even when it is closed.
    if (canvas->IsActiveSelf()) textTimeDue->text = Localized(kTimeDueText, FormatClock(left));
}

// Changes nothing on screen itself: OnClaimed does that once the prize signal arrives.
void DailyRewardsInterface::Claim() {
    dailyRewards->ClaimPrize();
}

void DailyRewardsInterface::OnClaimed(int day) {
    const Reward& reward = dailyRewards->GetReward(day);
    textReward->text = reward.reward > 0 ? Localized(kCoinsWonText, reward.reward) : Localized(reward.unit);
    if (reward.sprite) imageReward->sprite = reward.sprite;
    panelReward->SetActive(true);
    // Moves the claimed day's card on and swaps the claim button for the close button, behind the
    // prize panel.
    UpdateUI();
}

void DailyRewardsInterface::CloseReward() {
    panelReward->SetActive(false);
    // Putting the prize away closes the calendar too, unless keepOpen is set.
    if (!dailyRewards->keepOpen) Hide();
}

}
