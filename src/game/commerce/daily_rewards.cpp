/*
 * Works out which day of a reward calendar is due and pays it out. CheckRewards derives the due
 * day from the saved day and claim time; ClaimPrize relies on that result, saves the new claim,
 * pays the coins and runs CheckRewards again.
 */
#include "game/commerce/daily_rewards.h"

#include "engine/core/log.h"
#include "engine/scene/type.h"
#include "game/foundation/save_keys.h"

namespace game::inline commerce {
namespace {

/// When the last day was claimed.
constexpr std::string_view kClaimedAtKey = "LastRewardTime";
/// Which day that was.
constexpr std::string_view kClaimedDayKey = "LastReward";
constexpr std::chrono::hours kDay{24};

}

void DailyRewards::Describe(Type<DailyRewards>& type) {
    DescribeCore(type);
    type.Field("rewards", &DailyRewards::rewards)
        .Field("keepOpen", &DailyRewards::keepOpen)
        .Field("resetPrize", &DailyRewards::resetPrize)
        .Method("ClaimPrize", &DailyRewards::ClaimPrize);
}

void DailyRewards::Check() {
    if (rewards.empty()) Report("A calendar needs a day at least.");
}

void DailyRewards::CheckRewards() {
    const Store& store = Use<Store>();
    lastReward = store.GetInt(Key(kClaimedDayKey));
    // A day that this calendar does not have starts it again.
    if (lastReward < 0 || lastReward > DayCount()) lastReward = 0;

    // A time that does not read is as good as none: the first day is due.
    const std::optional<Moment> claimed = ParseMoment(store.GetString(Key(kClaimedAtKey)));
    if (!claimed) {
        availableReward = 1;
        lastReward = 0;
        return;
    }
    lastRewardTime = *claimed;
    // Whole periods of 24 hours since the claim, not calendar dates: after 23 hours this is 0,
    // after 30 it is 1, and from 48 on the day counts as missed.
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::abs(Now() - lastRewardTime)).count();
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        // After the last day the calendar wraps: with 7 days, a last claim of 7 makes day 1 due.
        if (lastReward == DayCount()) lastReward = 0;
        availableReward = lastReward + 1;
    } else if (resetPrize) {
        availableReward = 1;
        lastReward = 0;
    }
}

void DailyRewards::ClaimPrize() {
    if (!IsInitialized() || availableReward < 1 || availableReward > DayCount()) {
        LogError("Error! The player is trying to claim the same reward twice.");
        return;
    }
    // Kept in a local, because CheckRewards below changes availableReward before the signal is
    // raised.
    const int day = availableReward;
    Store& store = Use<Store>();
    store.SetInt(Key(kClaimedDayKey), day);
    store.SetString(Key(kClaimedAtKey), FormatMoment(Now()));
    AddToKey(keys::kCoins, GetReward(day).reward);
    store.Flush();
    CheckRewards();
    onClaimPrize.Raise(day);
}

Span DailyRewards::GetTimeDifference() const {
    // Six hours after a claim this gives 18 hours, and 30 hours after it minus 6.
    return lastRewardTime + kDay - Now();
}

}
