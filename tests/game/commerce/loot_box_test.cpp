/*
 * Tests loot boxes spawned from short YAML prize tables: how a roll picks a kind, how the odds are
 * described, what a draw may hold and how a purchase changes the coins. The callbacks passed to
 * the box give a count for each kind of item, which lets a test decide how much is left to win
 * without touching the save. Buying is tested on the game's own coins instead.
 */
#include "game/commerce/loot_box.h"

#include "game/commerce/shop.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class LootBoxes : public TestGame {
protected:
    LootBoxes() { driver->Step(); }

    // The yaml is the body of the component. The spawned object owns the box, so a test can hold
    // several at once.
    static LootBox& Box(std::string_view yaml) {
        Object& object = Spawn(fmt::format("LootBox: {}", yaml));
        return *object.Get<LootBox>();
    }
};

TEST_F(LootBoxes, TheRollWalksThePrizeTableInOrder) {
    const LootBox& box = Box("{items: [{type: Hat, probability: 50}, {type: Coins, probability: 50}]}");
    // Probabilities add up along the table: rolls 0 to 49 fall to the hat, and 50 is the first
    // that falls to the coins.
    EXPECT_EQ(box.GetRandomItemType(0), ItemType::Hat);
    EXPECT_EQ(box.GetRandomItemType(49), ItemType::Hat);
    EXPECT_EQ(box.GetRandomItemType(50), ItemType::Coins);
    EXPECT_EQ(box.GetDescription([](ItemType) { return 6; }), "50 % - Hat\n50 % - Coins\n");
    // Odds are shown as they are: with no hat to win, a hat pays coins.
    EXPECT_EQ(box.GetDescription([](ItemType) { return 1; }), "100 % - Coins\n");
    // The hat's 30 percent is listed as coins here, since its count is 0.
    EXPECT_EQ(
        Box("{items: [{type: Flag, probability: 70}, {type: Hat, probability: 30}]}").GetDescription([](ItemType type) {
            return type == ItemType::Flag ? 3 : 0;
        }),
        "70 % - Flag\n30 % - Coins\n");

    // A table that falls short pays coins beyond its end, and the content check refuses it.
    LootBox& shortTable = Box("{items: [{type: Flag, probability: 90}]}");
    EXPECT_EQ(shortTable.GetRandomItemType(95), ItemType::Coins);
    static_cast<Component&>(shortTable).Check();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("totals 90 percent, not 100")));
}

TEST_F(LootBoxes, PrizesAreDrawnWithinTheirBounds) {
    const LootBox& coins = Box("{items: [{type: Coins, probability: 100}], minItemCount: 2, maxItemCount: 3}");
    // Draws are random, so the bounds are tried many times over. Both ends count as within them.
    for (int opening = 0; opening < 200; ++opening) {
        const std::vector<LootPrize> prizes = coins.Draw([](ItemType) { return 10; });
        ASSERT_THAT(prizes.size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
        for (const LootPrize& prize : prizes) {
            EXPECT_EQ(prize.coins % 10, 0);
            EXPECT_GE(prize.coins, 100);
            EXPECT_LE(prize.coins, 500);
        }
    }
    // Equal bounds pin the amount at 137, so 130 shows that it is rounded down to a multiple of
    // ten.
    const LootBox& odd = Box("{items: [{type: Coins, probability: 100}], minCoins: 137, maxCoins: 137}");
    EXPECT_THAT(odd.Draw([](ItemType) { return 0; }), Each(Field(&LootPrize::coins, 130)));

    // With one hat to win, three hats are that one, and a kind with nothing to win pays coins.
    const LootBox& hats = Box("{items: [{type: Hat, probability: 100}], minItemCount: 3, maxItemCount: 3}");
    // The count takes in one item that is no prize: a count of 2 leaves only index 1, and a count
    // of 1 leaves nothing.
    EXPECT_THAT(hats.Draw([](ItemType) { return 2; }), Each(LootPrize{.type = ItemType::Hat, .index = 1}));
    for (const LootPrize& prize : hats.Draw([](ItemType) { return 1; })) EXPECT_EQ(prize.type, ItemType::Coins);
    // With enough of them, one opening never repeats an item.
    for (int opening = 0; opening < 50; ++opening) {
        // A count of 4 leaves three hats, just enough for the three prizes to differ.
        const std::vector<LootPrize> prizes = hats.Draw([](ItemType) { return 4; });
        EXPECT_NE(prizes[0], prizes[1]);
        EXPECT_NE(prizes[1], prizes[2]);
        EXPECT_NE(prizes[0], prizes[2]);
    }
}

TEST_F(LootBoxes, BuyingPaysThePriceAndEveryPrizeAtOnce) {
    LootBox& box = Box("{items: [{type: Coins, probability: 100}], price: 1000, minItemCount: 3, maxItemCount: 3}");
    // Brings the coins to one short of the price, whatever the game started with.
    AddCoins(999 - Coins());
    EXPECT_EQ(box.Buy(), std::nullopt);
    EXPECT_EQ(Coins(), 999);

    AddCoins(1);
    const std::optional<std::vector<LootPrize>> prizes = box.Buy();
    ASSERT_TRUE(prizes);
    int won = 0;
    for (const LootPrize& prize : *prizes) won += prize.coins;
    // The price took all 1000 coins, so what is left is the prizes alone, already paid when Buy
    // returns.
    EXPECT_EQ(Coins(), won);
}

}
}
