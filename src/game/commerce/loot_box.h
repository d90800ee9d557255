#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/commerce/shop.h"
#include "game/foundation/texts/text_id.h"
#include "game/prelude.h"

namespace game::inline commerce {

/// The kinds of prize, by the numbers that prize tables use.
enum class ItemType { Hat, Glasses, Clothes, Flag, Costume, Coins, Collar };
constexpr auto EnumNames(ItemType) {
    return std::array{"Hat", "Glasses", "Clothes", "Flag", "Costume", "Coins", "Collar"};
}

/// The text that names a kind of prize.
int TypeText(ItemType type);

/// A row of a box's prize table.
struct ItemConfig {
    static void Describe(Type<ItemConfig>& type);

    ItemType type = ItemType::Coins;
    /// In percent; a table's rows total 100.
    int probability = 0;
};

/// One prize of an opening: an item by its index, or coins.
struct LootPrize {
    ItemType type = ItemType::Coins;
    int index = 0;
    int coins = 0;

    bool operator==(const LootPrize&) const = default;
};

/// A box that the menu sells, with its prize table and its model, whose `lid` swings open.
class LootBox : public Component {
public:
    static void Describe(Type<LootBox>& type);

    /// The kind of prize that a roll from 0 to 99 gives. A roll beyond the table, which it would be a fault of the
    /// table to allow, gives coins.
    ItemType GetRandomItemType(int roll) const;
    /// How many items of a kind there are to win, counting the 0 of wearing nothing; 0 for coins.
    static int GetItemCount(ItemType type);
    /// "30 % - Hat", a line for each row, as the odds truly are: a kind with nothing to win counts as coins.
    std::string GetDescription(const std::function<int(ItemType)>& itemCount = &GetItemCount) const;

    /// Takes the price and pays out every prize at once, so that quitting during the show loses nothing. Nothing
    /// when the coins are short.
    std::optional<std::vector<LootPrize>> Buy();
    /// The prizes of an opening, given how many items of each kind there are. A kind with nothing to win pays coins.
    std::vector<LootPrize> Draw(const std::function<int(ItemType)>& itemCount) const;

    TextId title;
    std::vector<ItemConfig> items;
    int minItemCount = 2, maxItemCount = 3;
    /// Before they are rounded down to tens.
    int minCoins = 100, maxCoins = 500;
    int price = 1000;
    /// What shakes, and what swings open.
    Ref<Object> model, lid;
    /// Sounds, or folders of takes.
    std::string shakeSound, burstSound, grantItemSound;
    std::vector<Asset<Template>> effectPrefabs;
    Asset<Template> coinEffectPrefab;

private:
    void Check() override;
    int DrawCoins() const;
};

/// The item of the shop that a prize is, for one that is not coins.
Item ShopItem(const LootPrize& prize);

}
