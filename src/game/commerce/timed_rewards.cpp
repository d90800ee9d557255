/*
 * Runs a countdown between claims that is measured from a time in the save, so it goes on while
 * the game is closed. OnTimeKnown restores the last claim, OnFrame works out what is left, and
 * ClaimReward pays and starts again. The flag canClaim divides the two phases: while it is set,
 * OnFrame rests, so onCanClaim is raised once for each countdown.
 */
#include "game/commerce/timed_rewards.h"

#include "engine/core/log.h"
#include "engine/scene/type.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"

namespace game::inline commerce {
namespace {

/// When the reward was claimed last.
constexpr std::string_view kClaimedAtKey = "TimedRewardsTime";
/// "{0} days", before the hours.
constexpr int kDaysText = 7020;

}

void TimedRewards::Describe(Type<TimedRewards>& type) {
    DescribeCore(type);
    type.Field("maxTime", &TimedRewards::maxTime)
        .Field("isRewardRandom", &TimedRewards::isRewardRandom)
        .Field("rewards", &TimedRewards::rewards);
}

void TimedRewards::Check() {
    if (rewards.empty()) Report("There must be a reward at least.");
    if (rewards.size() > 1 && !isRewardRandom) Report("Of several rewards, one is drawn: set isRewardRandom.");
}

void TimedRewards::OnTimeKnown() {
    Store& store = Use<Store>();
    const Moment now = Now();
    // A time that does not read is as good as none, and the countdown starts now. One in the future, left by a clock
    // that was set back, waits no longer than a whole countdown.
    const std::optional<Moment> claimed = ParseMoment(store.GetString(Key(kClaimedAtKey)));
    lastRewardTime = claimed ? std::min(*claimed, now) : now;
    if (!claimed) store.SetString(Key(kClaimedAtKey), FormatMoment(lastRewardTime));
    OnFrame();
}

void TimedRewards::OnFrame() {
    if (!IsInitialized() || canClaim) return;
    // Taken from the clock and not summed over frames: with maxTime 3600 and a claim 50 minutes
    // ago, 10 minutes are left.
    timer = lastRewardTime + Period() - Now();
    if (timer <= Span::zero()) {
        timer = Span::zero();
        canClaim = true;
        onCanClaim.Raise();
    }
}

bool TimedRewards::ClaimReward(int index) {
    if (!canClaim || index < 0 || index >= RewardCount()) {
        LogWarning("The hourly reward {} cannot be claimed yet.", index);
        return false;
    }
    lastRewardTime = Now();
    Store& store = Use<Store>();
    store.SetString(Key(kClaimedAtKey), FormatMoment(lastRewardTime));
    AddToKey(keys::kCoins, GetReward(index).reward);
    store.Flush();
    timer = Period();
    // The state is reset before the signal, so a listener that tries to claim again is refused and
    // one that reads Left sees the full period.
    canClaim = false;
    onClaimPrize.Raise(index);
    return true;
}

std::string TimedRewards::GetFormattedTime() const {
    // 51 hours, 4 minutes and 5 seconds split into 2 days and a clock of 03:04:05.
    const auto days = std::chrono::floor<std::chrono::days>(timer);
    if (days.count() < 1) return FormatClock(timer);
    return Localized(kDaysText, fmt::format("{:02}", days.count())) + " " + FormatClock(timer - days);
}

std::string FormatClock(Span span) {
    // Parts of a second are dropped, and a negative span shows as 00:00:00.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::max(span, Span::zero()));
    const std::chrono::hh_mm_ss clock(seconds);
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}
