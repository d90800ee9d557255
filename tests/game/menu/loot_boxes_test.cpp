/*
 * Buys and browses loot boxes by taps on the menu, and compares what the screen shows with what
 * the save holds. Coins and owned items are read from the store before and after, and a restart in
 * between proves that they were really saved. After a tap some time is played, since the screens
 * need it to change. Start has to be called again after a restart, to get back to the menu.
 */
#include "engine/ui/label.h"
#include "game/commerce/loot_box.h"
#include "game/commerce/shop.h"
#include "game/foundation/save_keys.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::Contains;

class LootBoxScreen : public TestGame {
protected:
    LootBoxScreen() { Start(); }

    void Start() {
        driver->Step();
        Use<Store>().SetInt(keys::kOldPurchasesCounted, 1);
        driver->Load("menu");
        driver->Play(0.6f);
    }

    void Tap(std::string_view target) {
        driver->Tap(target);
        driver->Play(0.6f);
    }

    /// What the save owns of the families that boxes give.
    static std::set<std::string> Owned() {
        std::set<std::string> owned;
        for (const auto& [key, value] : Use<Store>().All()) {
            for (const Family family : {Family::Hat, Family::Glasses, Family::Flag, Family::Collar}) {
                // An item is a key that begins with the family's word and goes on after it. The
                // bare word is a key too but no item, and a value other than 1 means not owned.
                if (key.starts_with(Word(family)) && key != Word(family) && value == StoreValue(1)) owned.insert(key);
            }
        }
        return owned;
    }
};

TEST_F(LootBoxScreen, ABoxBoughtByTapsPaysItsPrizesForGood) {
    // Adding the difference leaves exactly 2500 whatever the save began with. That is the price of
    // this box, so the coins found later are winnings alone.
    AddCoins(2500 - Coins());
    const std::set<std::string> before = Owned();
    Tap("LootBoxButton");
    Tap("NextBox");
    EXPECT_THAT(VisibleTexts(), Contains("Treasure Chest"));
    Tap("BuyButton");
    EXPECT_FALSE(IsShown("BuyButton"));
    // The purse shows each coin prize only as it comes out of the box.
    EXPECT_EQ(FindObject("Coins")->Get<Label>()->text, "0");

    // Each prize is named as it turns above the box.
    std::vector<std::string> named;
    ASSERT_TRUE(driver->PlayUntil(
        [&] {
            if (const Object* loot = FindObject("Loot"); loot && IsShown("Loot")) {
                const std::string text = FindObject("Loot")->Get<Label>()->text;
                // This runs again and again while a prize is on show, so a text is noted when it
                // differs from the last one noted.
                if (named.empty() || named.back() != text) named.push_back(text);
            }
            // The show is over when the screen offers the next purchase or says that the coins do
            // not reach.
            return IsShown("BuyButton") || IsShown("ShortOfCoins");
        },
        30));
    ASSERT_THAT(named.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));

    int coinsWon = 0;
    int itemsWon = 0;
    for (const std::string& text : named) {
        int coins = 0;
        // Coin prizes read like "+250 coins", from which sscanf fills one number. A text of
        // another form is the name of an item.
        if (std::sscanf(text.c_str(), "+%d coins", &coins) == 1) {
            coinsWon += coins;
        } else {
            ++itemsWon;
        }
    }
    const int coinsAfter = Coins();
    EXPECT_EQ(coinsAfter, coinsWon);
    EXPECT_EQ(FindObject("Coins")->Get<Label>()->text, std::to_string(coinsWon));

    Restart();
    Start();
    EXPECT_EQ(Coins(), coinsAfter);
    const std::set<std::string> after = Owned();
    // A prize need not add a key of its own. Two items won may add one or two keys, but at least
    // one, and never more than were named.
    EXPECT_GE(after.size(), before.size() + (itemsWon > 0 ? 1 : 0));
    EXPECT_LE(after.size(), before.size() + itemsWon);
}

TEST_F(LootBoxScreen, QuittingDuringTheShowLosesNothing) {
    AddCoins(1000 - Coins());
    const size_t ownedBefore = Owned().size();
    Tap("LootBoxButton");
    Tap("BuyButton");
    // The price is gone and the prizes are in, before the first of them is shown.
    const int coins = Coins();
    const std::set<std::string> owned = Owned();
    // The 1000 coins paid for the box, so 100 or more in the purse, or a new item, must be
    // winnings, saved before the show.
    EXPECT_TRUE(coins >= 100 || owned.size() > ownedBefore);

    Restart();
    Start();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Owned(), owned);
}

TEST_F(LootBoxScreen, TheBoxesGoRoundAndTheCatComesBack) {
    // One coin short of the first box, so the button to buy gives way to the notice.
    AddCoins(999 - Coins());
    Tap("LootBoxButton");
    EXPECT_THAT(VisibleTexts(), Contains("Cardboard Box"));
    EXPECT_TRUE(IsShown("ShortOfCoins"));
    EXPECT_FALSE(IsShown("BuyButton"));
    // The box stands where the cat sat.
    const auto catDistance = [] { return glm::length(FindByTag("Player")->Position()); };
    // The cat is moved far off and not switched off, so its tag still finds it.
    EXPECT_GT(catDistance(), 100);
    // Going back from the first box leads round to the last. Two steps on from there pass the
    // first again and reach the second.
    Tap("PreviousBox");
    EXPECT_THAT(VisibleTexts(), Contains("Golden Chest"));
    Tap("NextBox");
    Tap("NextBox");
    EXPECT_THAT(VisibleTexts(), Contains("Treasure Chest"));
    driver->Press(Key::Escape);
    driver->Play(0.6f);
    EXPECT_TRUE(IsShown("PlayButton"));
    EXPECT_LT(catDistance(), 1);
    EXPECT_EQ(Coins(), 999);

    // Nor does a box stand behind the cat when the language changes.
    Tap("LanguageButton");
    Tap(">Ru");
    EXPECT_THAT(FindComponents<LootBox>(), testing::IsEmpty());
}

}
}
