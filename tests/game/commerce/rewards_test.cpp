/*
 * Checks the seven-day calendar and the hourly reward against claim times written into the save.
 * Both components work out what is due from the save and the device's clock, so a test first
 * stores a claim time with ClaimedAgo, then spawns the component and steps it, and only then looks
 * at what it offers. Claims are checked by the change in the stored coins.
 */
#include "game/commerce/daily_rewards.h"
#include "game/commerce/timed_rewards.h"
#include "game/foundation/save_keys.h"
#include "support/test_game.h"

namespace game {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

class Rewards : public TestGame {
protected:
    Rewards() { driver->Step(); }

    /// A calendar of seven days that pay 10, 20, ... 70 coins.
    DailyRewards& Calendar() {
        Object& object = Spawn(R"(
            DailyRewards:
              rewards: [{reward: 10}, {reward: 20}, {reward: 30}, {reward: 40}, {reward: 50}, {reward: 60}, {reward: 70}]
        )");
        // The steps let the new component start and read the save, so a test must write its keys
        // before it calls this.
        driver->Step(2);
        return *object.Get<DailyRewards>();
    }

    TimedRewards& Hourly() {
        Object& object = Spawn("TimedRewards: {rewards: [{reward: 50}]}");
        driver->Step(2);
        return *object.Get<TimedRewards>();
    }

    static void ClaimedAgo(std::string_view key, Span ago) {
        // Moving the stored claim back stands in for waiting, since the clock itself is left
        // alone.
        Use<Store>().SetString(key, FormatMoment(DeviceNow() - ago));
    }
    static int Coins() { return Use<Store>().GetInt(keys::kCoins); }
};

TEST_F(Rewards, TheCalendarGoesOnDayByDayAndStartsAgainAfterAGap) {
    const struct {
        std::optional<int> lastDay;
        Span ago;
        int due;
    } cases[] = {
        {std::nullopt, {}, 1},          // a new save
        {3, hours(10), 0},              // claimed today
        {3, hours(24) + seconds(1), 4}, // the next day
        {3, hours(47), 4},              // still the next day
        {3, hours(48), 1},              // a day missed
        {7, hours(25), 1},              // after the last day
        {12, hours(25), 1},             // a day that the calendar lacks
        {-3, hours(25), 1},
    };
    for (const auto& [lastDay, ago, due] : cases) {
        SCOPED_TRACE(testing::Message() << lastDay.value_or(0) << " " << ago.count());
        // The claim of the round before has written these keys, and without the deletion the case
        // of a new save would find them.
        Use<Store>().Delete("LastReward");
        Use<Store>().Delete("LastRewardTime");
        if (lastDay) {
            Use<Store>().SetInt("LastReward", *lastDay);
            ClaimedAgo("LastRewardTime", ago);
        }
        DailyRewards& calendar = Calendar();
        ASSERT_EQ(calendar.availableReward, due);
        if (due == 0) continue;

        const int coins = Coins();
        calendar.ClaimPrize();
        // Day n pays n times ten: 47 hours after day 3 the due day is 4, which adds 40 coins.
        EXPECT_EQ(Coins(), coins + due * 10);
        EXPECT_EQ(Use<Store>().GetInt("LastReward"), due);
        EXPECT_EQ(calendar.availableReward, 0);
        EXPECT_NEAR(std::chrono::duration<double>(calendar.GetTimeDifference()).count(), 24 * 3600, 2);
    }
}

TEST_F(Rewards, ADayIsPaidOnceAndAClaimTimeThatDoesNotReadIsNone) {
    Use<Store>().SetInt("LastReward", 5);
    Use<Store>().SetString("LastRewardTime", "the fifth of never");
    DailyRewards& calendar = Calendar();
    EXPECT_EQ(calendar.availableReward, 1);
    // A claim time that cannot be read discards the stored day 5 as well, so the calendar starts
    // again at day 1.
    EXPECT_EQ(calendar.lastReward, 0);

    const int coins = Coins();
    calendar.ClaimPrize();
    calendar.ClaimPrize();
    EXPECT_EQ(Coins(), coins + 10);
    // The second claim pays nothing and is logged as an error.
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("same reward twice")));
}

TEST_F(Rewards, CoinsStopAtTheLargestNumber) {
    // The first day pays 10, which is 5 more than fits, so the sum must stop at the limit and not
    // wrap round to a negative number.
    Use<Store>().SetInt(keys::kCoins, std::numeric_limits<int>::max() - 5);
    Calendar().ClaimPrize();
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

TEST_F(Rewards, TheHourlyRewardWaitsItsHourAndNoLonger) {
    TimedRewards& fresh = Hourly();
    // With no claim time in the save, the hour starts when the component does, so a new player has
    // to wait for the first reward too.
    EXPECT_FALSE(fresh.CanClaim());
    EXPECT_GT(fresh.Left(), hours(1) - seconds(1));
    const int coins = Coins();
    EXPECT_FALSE(fresh.ClaimReward(0));
    EXPECT_EQ(Coins(), coins);

    ClaimedAgo("TimedRewardsTime", hours(2));
    TimedRewards& due = Hourly();
    ASSERT_TRUE(due.CanClaim());
    EXPECT_TRUE(due.ClaimReward(0));
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_FALSE(due.CanClaim());
    driver->Play(1);
    // The claim started a new hour. After a second of play a little less than 59:59 to 59 minutes
    // and 59 seconds is left, and the text must not round it up to a full hour.
    EXPECT_EQ(due.GetFormattedTime(), "00:59:59");

    // A clock set back makes no claim wait longer than an hour; a time that does not read starts the hour now.
    for (const auto& stored : {FormatMoment(DeviceNow() + hours(5)), std::string("soon")}) {
        Use<Store>().SetString("TimedRewardsTime", stored);
        TimedRewards& later = Hourly();
        EXPECT_FALSE(later.CanClaim());
        EXPECT_LE(later.Left(), hours(1));
        EXPECT_GT(later.Left(), hours(1) - seconds(5));
    }
}

TEST_F(Rewards, ACountdownOfDaysNamesThem) {
    ClaimedAgo("TimedRewardsTime", {});
    // 270000 seconds are 3 days (259200) and 3 hours (10800). The steps use up a moment, so the
    // text already shows 02:59:59.
    Object& object = Spawn("TimedRewards: {maxTime: 270000, rewards: [{reward: 1}]}");
    driver->Step(2);
    EXPECT_EQ(object.Get<TimedRewards>()->GetFormattedTime(), "03 days 02:59:59");
}

}
}
