#pragma once

#include <vector>

#include "game/commerce/rewards_core.h"

namespace game::inline commerce {

/// A calendar of days, one claimed a day. The next day goes on from the last one claimed, and a day missed starts it
/// again from the first.
class DailyRewards : public DailyRewardsCore {
public:
    static void Describe(Type<DailyRewards>& type);

    /// Pays the day that is due, if one is.
    void ClaimPrize();
    /// Works out which day is due now.
    void CheckRewards();
    /// Until the next day is due; nothing or less once it is.
    Span GetTimeDifference() const;
    /// Days count from 1.
    const Reward& GetReward(int day) const { return rewards.at(day - 1); }
    int DayCount() const { return static_cast<int>(rewards.size()); }

    /// Raised with the day claimed.
    Signal<int> onClaimPrize;

    std::vector<Reward> rewards;
    /// The day that can be claimed now, or 0.
    int availableReward = 0;
    /// The day claimed last, or 0.
    int lastReward = 0;
    /// The calendar stays open after a claim.
    bool keepOpen = true;
    /// A missed day starts the calendar again. Without it, nothing is due after a gap.
    bool resetPrize = true;

private:
    void Check() override;
    void OnTimeKnown() override { CheckRewards(); }

    Moment lastRewardTime{};
};

}
