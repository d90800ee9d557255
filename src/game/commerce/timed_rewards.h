#pragma once

#include <vector>

#include "game/commerce/rewards_core.h"

namespace game::inline commerce {

/// A reward that can be claimed once a countdown has run out, which claiming starts again.
class TimedRewards : public DailyRewardsCore {
public:
    static void Describe(Type<TimedRewards>& type);

    /// Pays reward `index`, if the countdown has run out.
    bool ClaimReward(int index);
    const Reward& GetReward(int index) const { return rewards.at(index); }
    int RewardCount() const { return static_cast<int>(rewards.size()); }
    /// What is left of the countdown: "00:59:59", or with a day or more "02 days 03:04:05".
    std::string GetFormattedTime() const;
    Span Left() const { return timer; }
    bool CanClaim() const { return canClaim; }

    /// Raised when the countdown runs out.
    Signal<> onCanClaim;
    /// Raised with the index of the reward claimed.
    Signal<int> onClaimPrize;

    /// Seconds from one claim to the next.
    float maxTime = 3600;
    /// The reward is drawn; otherwise the player picks one.
    bool isRewardRandom = false;
    std::vector<Reward> rewards;

private:
    void Check() override;
    void OnTimeKnown() override;
    void OnFrame() override;
    Span Period() const { return SpanOf(maxTime); }

    Moment lastRewardTime{};
    Span timer{};
    bool canClaim = false;
};

/// Hours, minutes and seconds, two digits each.
std::string FormatClock(Span span);

}
