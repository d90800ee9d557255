/*
 * Plays through the coin shop and the coat chooser as a player would, and checks in the save that
 * a store purchase pays out once and only once. Most tests use the CoinShop fixture, which taps
 * its way to the purchase sheet, answers it, and compares the Store and the pending list of
 * Purchases before and after a Restart. The last test works with whole processes instead: a child
 * plays and is killed in the middle of a purchase, then the parent opens the same data folder and
 * checks what the next start made of it.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "services/purchases/purchases.h"
#include "support/test_game.h"
#include "tools/driver/targets.h"

namespace game {
namespace {

constexpr int kSmallestPack = 1000;

// The result says whether the menu came up before the limit of 20 ran out, so callers can stop
// there instead of tapping at a scene without the buttons.
bool ReachMenu(Driver& driver) {
    return driver.PlayUntil([] { return ActiveSceneName() == kMenuScene; }, 20);
}

/// Opens the coin shop from the menu and asks to buy the pack in front, the smallest.
void OpenSheet(Driver& driver) {
    driver.Tap("CoinShopButton");
    driver.PlayUntil([] { return IsShown(">Purchase"); }, 5);
    driver.Play(1.5f);
    driver.Tap(">Purchase");
    driver.Play(0.3f);
}

std::string SelectedLabel() {
    return Ref(FindObject("TextItemSelected"))->Get<Label>()->ShownText();
}

class CoinShop : public TestGame {
protected:
    static int Coins() { return Use<Store>().GetInt(keys::kCoins); }
    // The flag is kept as a float, where exactly 1 means that the ads are off.
    static bool AdsOff() { return Use<Store>().GetFloat(keys::kAdsOff) == 1; }
};

TEST_F(CoinShop, ACancelledPurchaseChangesNothingAndACompletedOnePaysOnceAndEndsTheAds) {
    ASSERT_TRUE(ReachMenu(*driver));
    // The balance is read and not assumed, so the checks below are about differences and hold
    // whatever a new save starts with.
    const int coins = Coins();
    OpenSheet(*driver);
    ASSERT_TRUE(IsShown("PurchaseSheet"));
    EXPECT_THAT(VisibleTexts(), testing::Contains(testing::HasSubstr("takes no money")));
    driver->Tap("Choices/Cancel");
    driver->Play(0.5f);
    EXPECT_FALSE(IsShown("PurchaseSheet"));
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(AdsOff());
    // Until something has been bought, the pack also promises the end of the ads. After the
    // purchase below, the same label is just "1000 Coins".
    EXPECT_THAT(SelectedLabel(), testing::HasSubstr("no more ads"));

    driver->Tap(">Purchase");
    driver->Play(0.3f);
    driver->Tap("Choices/Buy");
    driver->Play(1.5f);
    EXPECT_EQ(Coins(), coins + kSmallestPack);
    EXPECT_TRUE(AdsOff());
    // A purchase that stayed pending could be credited again at the next start, so it must be off
    // the list once the coins are in.
    EXPECT_TRUE(Use<Purchases>().Pending().empty());
    EXPECT_EQ(SelectedLabel(), "1000 Coins");

    // Back in the menu and after a restart, nothing is paid again.
    driver->Tap("Back");
    driver->Play(1);
    Restart();
    ASSERT_TRUE(ReachMenu(*driver));
    EXPECT_EQ(Coins(), coins + kSmallestPack);
    EXPECT_TRUE(AdsOff());
}

TEST_F(CoinShop, ACoatBoughtInTheStoreIsWornAtOnceAndCreditedOnlyOnce) {
    ASSERT_TRUE(ReachMenu(*driver));
    const int coins = Coins();
    driver->Tap(">choose");
    driver->Play(1);
    EXPECT_FALSE(IsShown("SkinStore")) << "the coat worn is every pet's";
    // The chooser starts at coat 0, and each tap moves on by one. Coats 0 and 1 belong to
    // everyone, so coat 2 is the first with a store price.
    driver->Tap(">right");
    driver->Play(0.3f);
    EXPECT_FALSE(IsShown("SkinStore")) << "so is the second";
    driver->Tap(">right");
    driver->Play(0.3f);
    ASSERT_TRUE(IsShown("SkinStore"));
    EXPECT_EQ(Ref(FindObject("SkinStore"))->Get<Label>()->ShownText(), "1.99 (test)");

    driver->Tap("SkinStore");
    driver->Play(0.3f);
    driver->Tap("Choices/Buy");
    driver->Play(1.5f);
    // A coat's own index is its key in the save: "2" holds whether coat 2 is owned, while "skin"
    // below holds the index of the one worn.
    EXPECT_EQ(Use<Store>().GetInt("2"), 1);
    EXPECT_EQ(Coins(), coins) << "it was paid for in the store";
    EXPECT_TRUE(AdsOff());
    EXPECT_TRUE(Use<Purchases>().Pending().empty());
    // An owned coat can only be put on, so both ways of paying, with coins and in the store, must
    // be gone.
    EXPECT_TRUE(IsShown("SkinUse"));
    EXPECT_FALSE(IsShown("SkinBuy"));
    EXPECT_FALSE(IsShown("SkinStore"));
    driver->Tap(">chooseCat");
    driver->Play(1);
    EXPECT_EQ(Use<Store>().GetInt("skin"), 2);

    Restart();
    ASSERT_TRUE(ReachMenu(*driver));
    EXPECT_EQ(Use<Store>().GetInt("skin"), 2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Use<Purchases>().Pending().empty());
}

TEST_F(CoinShop, TheTableTurnsByKeysByDragAndByATapOnAPack) {
    ASSERT_TRUE(ReachMenu(*driver));
    driver->Tap("CoinShopButton");
    driver->Play(2);
    // The field is read afresh at each call, so the same lambda serves after every move of the
    // table.
    const auto selected = [] { return ReadField("@SelectorManager", "IndexSelected").As<int>(); };
    // The packs form a ring of six: left from index 0 gives 5, and right from 5 gives 0 again.
    driver->Press(Key::Left);
    EXPECT_EQ(selected(), 5) << "from the first pack back to the last";
    driver->Press(Key::Right);
    EXPECT_EQ(selected(), 0);
    driver->Play(1);

    // A drag of a third of the screen turns a pack on.
    driver->Push(TouchEvent{7, TouchPhase::Down, {640, 330}});
    driver->Step(2);
    for (const float x : {560.0f, 420.0f}) {
        driver->Push(TouchEvent{7, TouchPhase::Move, {x, 330}});
        driver->Step(2);
    }
    driver->Push(TouchEvent{7, TouchPhase::Up, {420, 330}});
    driver->Step(2);
    EXPECT_EQ(selected(), 1);
    driver->Play(1.5f);

    // The stacks of coins, tapped where they stand, come to the front.
    const Camera& camera = *Ref(FindObject("ShopCamera"))->Get<Camera>();
    // The spot to tap is projected through the shop's camera, from slightly above the object's
    // origin, so it follows the object if the table is laid out anew.
    driver->TapAt(Vec2(camera.WorldToScreen(Ref(FindObject("Stacks"))->Position() + Vec3(0, 0.2f, 0))));
    EXPECT_EQ(selected(), 2);
    driver->Play(1.5f);
    EXPECT_THAT(SelectedLabel(), testing::StartsWith("12000 Coins"));
}

/// How many purchases the save says were credited.
int CreditedIn(const Store& save) {
    // The save keeps the credited transactions as one text, parted by white space, so counting the
    // words counts the purchases. An empty text gives 0.
    std::istringstream credited(save.GetString(std::string(keys::kCreditedPurchases)));
    int count = 0;
    for (std::string transaction; credited >> transaction;) ++count;
    return count;
}

TEST(CoinShopKilled, APurchaseCutOffAtAnyMomentIsCreditedExactlyOnceWhenTheGameComesBack) {
    // All rounds share this folder, so each one goes on from the save that the killed game before
    // it left behind.
    const TemporaryFolder data;
    const DriverOptions options{.data = data.Path(), .extraAssets = {std::filesystem::absolute("assets")}};
    int start = 0;
    {
        // This first game only notes the coins at the start. Its block ends before the first fork,
        // so that no game is open in the parent while a child plays.
        Driver driver(options);
        ASSERT_TRUE(ReachMenu(driver));
        start = Use<Store>().GetInt(keys::kCoins);
    }
    // Each round buys a pack and is killed a little later than the one before, from before the sheet's answer to
    // well after it.
    for (const int delay : {0, 2, 4, 7, 11, 16, 25, 60, 300}) {
        // Through this pipe the child tells the parent that the sheet is open. Without it the
        // delay would also have to cover the start of the game, which takes a different time on
        // each run.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t game = fork();
        if (game == 0) {
            Driver driver(options);
            ReachMenu(driver);
            OpenSheet(driver);
            // The byte goes out just before the tap on Buy, so the delay is counted from about the
            // moment of the answer.
            [[maybe_unused]] const auto sent = write(ready[1], "!", 1);
            driver.Tap("Choices/Buy");
            // The child must never return into the test framework, so it plays on until it is
            // killed.
            for (;;) driver.Step();
        }
        char signal;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        // SIGKILL cannot be caught, so no destructor runs in the child and the save is left just
        // as it was at that moment.
        kill(game, SIGKILL);
        // Waiting for the end of the child makes sure that it no longer writes to the folder when
        // the parent opens it.
        waitpid(game, nullptr, 0);
        close(ready[0]);
        close(ready[1]);

        Driver driver(options);
        ASSERT_TRUE(ReachMenu(driver));
        driver.Play(0.5f);
        const Store& save = Use<Store>();
        SCOPED_TRACE(delay);
        EXPECT_TRUE(Use<Purchases>().Pending().empty());
        // Coins and credited transactions must agree after every kill. With three credited so far,
        // the balance is the start plus 3000; coins paid without a record, or a record without
        // coins, would break the sum.
        EXPECT_EQ(save.GetInt(keys::kCoins), start + kSmallestPack * CreditedIn(save));
        EXPECT_EQ(save.GetFloat(keys::kAdsOff) == 1, CreditedIn(save) > 0);
    }
    Driver driver(options);
    ASSERT_TRUE(ReachMenu(driver));
    // The checks in the loop would also hold if no purchase had ever gone through, so at least one
    // must have been credited.
    EXPECT_GT(CreditedIn(Use<Store>()), 0) << "the later kills come after the purchase";
}

}
}
