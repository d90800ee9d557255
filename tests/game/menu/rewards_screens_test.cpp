#include "game/commerce/moment.h"
#include "game/foundation/save_keys.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::Contains;

class RewardScreens : public TestGame {
protected:
    /// The free items have been counted, so that nothing else pays while the rewards do.
    RewardScreens() {
        driver->Step();
        Use<Store>().SetInt(keys::kOldPurchasesCounted, 1);
    }

    void Open() {
        driver->Load("menu");
        driver->Play(0.6f);
    }

    void Tap(std::string_view target) {
        driver->Tap(target);
        driver->Play(0.6f);
    }

    static int Coins() { return Use<Store>().GetInt(keys::kCoins); }
};

TEST_F(RewardScreens, TheCalendarMarksTheDayThatIsDueAndATapPaysIt) {
    Open();
    EXPECT_TRUE(IsShown("CalendarButton/Badge"));
    Tap("CalendarButton");
    ASSERT_TRUE(IsShown("ClaimButton"));
    const int coins = Coins();
    Tap("ClaimButton");
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_THAT(VisibleTexts(), Contains("+50 coins"));
    Tap("DailyWon/OK");
    EXPECT_FALSE(IsShown("ClaimButton"));
    EXPECT_THAT(VisibleTexts(), Contains(testing::StartsWith("Next reward in 23:59:")));

    // Claimed today, it waits to be opened, and has nothing to pay.
    Restart();
    driver->Step();
    Use<Store>().SetInt(keys::kOldPurchasesCounted, 1);
    Open();
    EXPECT_FALSE(IsShown("DailyWindow"));
    EXPECT_FALSE(IsShown("CalendarButton/Badge"));
    Tap("CalendarButton");
    EXPECT_FALSE(IsShown("ClaimButton"));
    Tap("Body/CloseButton");
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(RewardScreens, TheHourlyGiftPaysOnlyWhenItsHourIsUp) {
    Use<Store>().SetString("LastRewardTime", FormatMoment(DeviceNow()));
    Open();
    const int coins = Coins();
    Tap("GiftButton");
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(VisibleTexts(), Contains(testing::StartsWith("00:59:")));

    Use<Store>().SetString("TimedRewardsTime", FormatMoment(DeviceNow() - std::chrono::hours(2)));
    Open();
    EXPECT_THAT(VisibleTexts(), Contains("Ready!"));
    Tap("GiftButton");
    const int won = Coins() - coins;
    EXPECT_THAT(won, testing::AnyOf(30, 50, 80));
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("+{} coins", won)));
    Tap("HourlyWon/OK");
    EXPECT_THAT(VisibleTexts(), Contains(testing::StartsWith("00:59:")));
}

}
}
