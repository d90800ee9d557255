/*
 * Plays the menu's daily calendar and hourly gift through a driver that loads scenes, taps
 * controls and lets game time pass, then checks coins, badges and texts. What is due depends on
 * times saved in the Store, so a test writes them before it opens the menu. The last two tests
 * restart the game with clocks of their own, one served over HTTPS by the test itself and one that
 * cannot be reached.
 */
#include "game/commerce/https_server.h"
#include "game/commerce/moment.h"
#include "game/commerce/network_clock.h"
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
        // This has to be set before Open loads the menu, and is set again after each Restart.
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

    /// Starts the game again with these clocks, and waits for them to answer or fail.
    void UseClocks(std::string_view clocks) {
        WriteFile(data.Path() / "settings.yaml", fmt::format("clocks: {}\n", clocks));
        Restart();
        driver->Step();
        Use<Store>().SetInt(keys::kOldPurchasesCounted, 1);
        Open();
        // The answer comes on another thread, in real time.
        for (int tries = 0;
             tries < 1000 && Use<CloudClockBuilder>().GetState() == CloudClockBuilder::State::Initializing; ++tries) {
            // With 10 ms of sleep a try, 1000 tries give the clocks at least ten seconds. Running
            // out of tries fails nothing here; that is left to the checks of the calling test.
            driver->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        driver->Play(0.6f);
    }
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
    Tap("DailyWon/Panel/OK");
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
    // This marks the daily reward as claimed. No time is saved for the gift yet, and its hour is
    // expected to be only beginning.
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
    // Nothing has been paid since `coins` was read, so the difference is the gift alone, and the
    // text below must name that same sum.
    const int won = Coins() - coins;
    EXPECT_THAT(won, testing::AnyOf(30, 50, 80));
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("+{} coins", won)));
    Tap("HourlyWon/Panel/OK");
    EXPECT_THAT(VisibleTexts(), Contains(testing::StartsWith("00:59:")));
}

TEST_F(RewardScreens, TheNetworksTimeDecidesWhatIsDue) {
    // Claimed today by the device's clock; but the network says it is three days on.
    Use<Store>().SetString("LastRewardTime", FormatMoment(DeviceNow()));
    // The claim below is expected to pay 50 coins, as much as the first claim on a fresh save.
    Use<Store>().SetInt("LastReward", 4);
    const std::string later = FormatMoment(DeviceNow() + std::chrono::hours(72));
    testing_support::HttpsServer server(data.Path(), [&](const std::string&) {
        return testing_support::HttpsServer::Reply{.body = fmt::format(R"({{"currentDateTime":"{}"}})", later)};
    });
    // Doubled braces come out of fmt as single ones, so the list reads `[{name: test, url:
    // "..."}]` in the settings.
    UseClocks(fmt::format(R"({{cloudClockList: [{{name: test, url: "{}"}}], certificates: "{}"}})",
                          server.Url("/api/timezone/EST"), server.Certificate().string()));
    EXPECT_TRUE(IsShown("CalendarButton/Badge"));
    Tap("CalendarButton");
    const int coins = Coins();
    Tap("ClaimButton");
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(RewardScreens, WithoutTheTimeNoRewardIsOffered) {
    // Nothing listens there, so every try fails at once.
    UseClocks(R"({cloudClockList: [{name: nowhere, url: "https://127.0.0.1:9/"}], maxRetries: 2, timeoutSeconds: 1})");
    EXPECT_EQ(Use<CloudClockBuilder>().GetState(), CloudClockBuilder::State::FailedToInitialize);
    EXPECT_FALSE(IsShown("CalendarButton"));
    EXPECT_FALSE(IsShown("GiftButton"));
    EXPECT_TRUE(IsShown("PlayButton"));
    // ElementsAre asks for exactly one error in all, although the clock may be tried more than
    // once.
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::StartsWith("Error Loading Cloud Clock: nowhere Error:")));
}

}
}
