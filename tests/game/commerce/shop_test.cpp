/*
 * Checks the rules of the coin shop on its functions alone, with no screen involved: what an item
 * costs, who owns it, and what can be worn together. Buy and Grant make an item owned, Select puts
 * on only what is owned, and Selected reads the choice back. All of them work on the Store, so the
 * tests set coins there and read the results from there.
 */
#include "game/commerce/shop.h"

#include "game/foundation/save_keys.h"
#include "support/test_game.h"

namespace game {
namespace {

class Shop : public TestGame {
protected:
    /// The boot scene writes what a new player owns.
    Shop() { driver->Step(); }

    static void SetCoins(int coins) { Use<Store>().SetInt(keys::kCoins, coins); }
    // The fallback is what a missing key reads as, so a check against it also passes when nothing
    // has been written.
    static int Stored(std::string_view key, int fallback = 0) { return Use<Store>().GetInt(key, fallback); }
};

TEST_F(Shop, EveryFamilyHasItsPriceAndWhatANewPlayerOwns) {
    // The rows stand at the edges of the price rules. Hats cost 500 plus 100 for each index, so
    // hat 49 costs 5400, but from hat 50 the count starts again at 500. Skins go from 2200 at
    // index 2 to 3400 at index 14. Owning does not follow from the price: hat 1 costs 600 and is
    // still owned from the start.
    const struct {
        Item item;
        int price;
        bool owned;
    } cases[] = {
        {{Family::Skin, 0}, 0, true},         {{Family::Skin, 1}, 0, true},
        {{Family::Skin, 2}, 2200, false},     {{Family::Skin, 14}, 3400, false},
        {{Family::Hat, 0}, 0, true},          {{Family::Hat, 1}, 600, true},
        {{Family::Hat, 49}, 5400, false},     {{Family::Hat, 50}, 500, false},
        {{Family::Hat, 57}, 1200, false},     {{Family::Glasses, 3}, 800, false},
        {{Family::Glasses, 51}, 600, false},  {{Family::Flag, 27}, 700, false},
        {{Family::Collar, 1, true}, 0, true}, {{Family::Collar, 1}, 600, false},
        {{Family::Collar, 25}, 3000, false},  {{Family::Collar, 2, true}, 700, false},
        {{Family::Pendant, 16}, 2100, false}, {{Family::Clothes, 4}, 500, false},
        {{Family::Costume, -1}, 0, true},     {{Family::Costume, 0}, 2500, false},
        {{Family::House, 0}, 5000, false},
    };
    for (const auto& [item, price, owned] : cases) {
        SCOPED_TRACE(testing::Message() << Word(item.family) << " " << item.index << (item.freeVariant ? " free" : ""));
        EXPECT_EQ(Price(item), price);
        EXPECT_EQ(Owns(item), owned);
    }
}

TEST_F(Shop, BuyingPaysOnceAndOnlyWithCoinsEnough) {
    // Exactly the price of skin 5, to show that a balance equal to the price is enough and leaves
    // 0.
    SetCoins(2500);
    EXPECT_EQ(Buy({Family::Skin, 5}), Purchase::Bought);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stored("5"), 1);

    SetCoins(5000);
    EXPECT_EQ(Buy({Family::Skin, 5}), Purchase::AlreadyOwned);
    EXPECT_EQ(Buy({Family::Collar, 1, true}), Purchase::AlreadyOwned);
    EXPECT_EQ(Coins(), 5000);

    // Skin 6 costs 2600, so this is one coin short. A refused purchase must touch neither the
    // coins nor the item.
    SetCoins(2599);
    EXPECT_EQ(Buy({Family::Skin, 6}), Purchase::TooDear);
    EXPECT_EQ(Coins(), 2599);
    EXPECT_EQ(Stored("6"), 0);

    // The free variant does not make the collar that the arrows reach next free. This second purchase also
    // finishes the collector's first tier, which pays 100.
    SetCoins(700);
    EXPECT_EQ(Buy({Family::Collar, 2, true}), Purchase::Bought);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(Shop, APrizeCostsNothingAndWhatIsNotOwnedIsNeverWorn) {
    SetCoins(100);
    EXPECT_FALSE(Select({Family::Costume, 3}));
    // The refused choice leaves the costume at -1, which stands for none.
    EXPECT_EQ(Stored(keys::kCostume, -1), -1);
    Grant({Family::Costume, 3});
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Select({Family::Costume, 3}));
    EXPECT_EQ(Selected(Family::Costume), (Item{Family::Costume, 3}));
}

TEST_F(Shop, ACostumeIsNeverWornWithAHatOrClothes) {
    // Select refuses what is not owned, so the three items are granted first.
    for (const Item item : {Item{Family::Hat, 1}, {Family::Clothes, 2}, {Family::Costume, 0}}) Grant(item);
    Select({Family::Hat, 1});
    Select({Family::Clothes, 2});
    Select({Family::Costume, 0});
    // For hats and clothes index 0 means nothing worn, while for costumes it is a real item and -1
    // means none.
    EXPECT_EQ(Selected(Family::Hat).index, 0);
    EXPECT_EQ(Selected(Family::Clothes).index, 0);

    Select({Family::Hat, 1});
    EXPECT_EQ(Selected(Family::Costume).index, -1);
    Select({Family::Costume, 0});
    Select({Family::Clothes, 2});
    EXPECT_EQ(Selected(Family::Costume).index, -1);
    EXPECT_EQ(Selected(Family::Hat).index, 0) << "the costume had taken it off";

    // Taking off the hat leaves the costume as it is.
    Select({Family::Costume, 0});
    // Hat 0 is no hat, so it cannot clash with the costume and must not clear it.
    Select({Family::Hat, 0});
    EXPECT_EQ(Selected(Family::Costume).index, 0);
}

TEST_F(Shop, TheFreeCollarIsRememberedApartFromTheBoughtOne) {
    EXPECT_TRUE(Select({Family::Collar, 1, true}));
    // Both collars have index 1, so the index alone cannot tell them apart. A second key marks the
    // free one, and choosing the bought one must reset it.
    EXPECT_EQ(Stored(keys::kFreeCollar), 1);
    EXPECT_TRUE(Selected(Family::Collar).IsFreeCollar());
    // Owning the free variant does not count as owning the bought collar with the same index.
    EXPECT_FALSE(Select({Family::Collar, 1}));
    Grant({Family::Collar, 1});
    Select({Family::Collar, 1});
    EXPECT_EQ(Stored(keys::kFreeCollar), 0);
    EXPECT_EQ(Selected(Family::Collar), (Item{Family::Collar, 1}));
}

TEST_F(Shop, CoinsStopAtTheEndsOfTheIntegers) {
    SetCoins(std::numeric_limits<int>::max() - 5);
    AddCoins(100);
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
}

}
}
