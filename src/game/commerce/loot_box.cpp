/*
 * Draws the prizes of a loot box, takes the price, pays the prizes out and describes the odds. Buy
 * is the path that changes what the player owns: it checks the price, lets Draw pick kinds and
 * indices, then adds coins or grants an item through ShopItem. GetDescription applies the same
 * rule as Draw to kinds with nothing to win, so the two must change together. Item counts come in
 * as a function; Buy passes GetItemCount, which looks at the cat active in the menu.
 */
#include "game/commerce/loot_box.h"

#include <set>

#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "game/cat/avatar/costumes.h"
#include "game/cat/avatar/equipment.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/avatar/skin_controller.h"
#include "game/commerce/shop.h"
#include "game/foundation/texts/localization_manager.h"
#include "services/store/store.h"

namespace game::inline commerce {
namespace {

/// The same item is drawn again at most this often within one opening; after that a repeat is let stand.
constexpr int kDrawsForAnItem = 102;
constexpr int kCoinStep = 10;

/// The text that names each kind of prize, in the order of `ItemType`.
constexpr std::array kTypeTexts{204, 205, 200, 201, 202, 206, 203};

}

int TypeText(ItemType type) {
    // The enum value is the index: Collar is 6 and gives 203. A new kind at the end without a text
    // here makes at() throw.
    return kTypeTexts.at(static_cast<size_t>(type));
}

void ItemConfig::Describe(Type<ItemConfig>& type) {
    type.Field("type", &ItemConfig::type).Field("probability", &ItemConfig::probability);
}

void LootBox::Describe(Type<LootBox>& type) {
    type.Field("title", &LootBox::title)
        .Field("items", &LootBox::items)
        .Field("minItemCount", &LootBox::minItemCount)
        .Field("maxItemCount", &LootBox::maxItemCount)
        .Field("minCoins", &LootBox::minCoins)
        .Field("maxCoins", &LootBox::maxCoins)
        .Field("price", &LootBox::price)
        .Field("model", &LootBox::model)
        .Field("lid", &LootBox::lid)
        .Field("shakeSound", &LootBox::shakeSound)
        .Field("burstSound", &LootBox::burstSound)
        .Field("grantItemSound", &LootBox::grantItemSound)
        .Field("effectPrefabs", &LootBox::effectPrefabs)
        .Field("coinEffectPrefab", &LootBox::coinEffectPrefab);
}

void LootBox::Check() {
    int total = 0;
    for (const ItemConfig& row : items) total += row.probability;
    // Rolls run from 0 to 99, so a smaller total would turn the rest into coins, and whatever lies
    // past 100 could not be rolled.
    if (total != 100) Report(fmt::format("The prize table totals {} percent, not 100.", total));
    if (minItemCount < 1 || maxItemCount < minItemCount) Report("It must hold a prize at least.");
    if (minCoins < 0 || maxCoins < minCoins) Report("Its coins must run from the least to the most.");
    if (price < 0) Report("Its price must not be below 0.");
}

ItemType LootBox::GetRandomItemType(int roll) const {
    int sum = 0;
    for (const ItemConfig& row : items) {
        sum += row.probability;
        // The sum is a running total: with rows of 30, 50 and 20, rolls 0 to 29 give the first, 30
        // to 79 the second and 80 to 99 the third. A row of 0 is never picked.
        if (roll < sum) return row.type;
    }
    return ItemType::Coins;
}

int LootBox::GetItemCount(ItemType type) {
    const Object* cat = PlayerSetupSP::Instance ? PlayerSetupSP::Instance->GetActivePlayerForMenu() : nullptr;
    // Without a cat, or without the component that holds a kind, the count is 0, and Draw then
    // pays coins for that kind.
    if (!cat) return 0;
    Equipment* equipment = cat->Get<Equipment>();
    const SkinController* skin = cat->Get<SkinController>();
    const Costumes* costumes = cat->Get<Costumes>();
    switch (type) {
        case ItemType::Hat: return equipment ? static_cast<int>(equipment->Hats().size()) : 0;
        case ItemType::Glasses: return equipment ? static_cast<int>(equipment->Glasses().size()) : 0;
        case ItemType::Flag: return equipment ? static_cast<int>(equipment->flags.size()) : 0;
        case ItemType::Collar: return equipment ? static_cast<int>(equipment->collars.size()) : 0;
        case ItemType::Clothes: return skin ? static_cast<int>(skin->TexturyOblecky.size()) : 0;
        case ItemType::Costume: return costumes ? static_cast<int>(costumes->costumes.size()) : 0;
        case ItemType::Coins: return 0;
    }
    return 0;
}

std::string LootBox::GetDescription(const std::function<int(ItemType)>& itemCount) const {
    std::vector<ItemConfig> odds;
    int coins = 0;
    for (const ItemConfig& row : items) {
        // Counts include index 0, so below 2 there is nothing to win. With Hat at 30 and a count
        // of 1, and Coins at 20, the text shows Coins at 50 and no Hat.
        if (row.type != ItemType::Coins && itemCount(row.type) < 2) {
            coins += row.probability;
        } else {
            odds.push_back(row);
        }
    }
    if (coins > 0) {
        const auto found = std::ranges::find(odds, ItemType::Coins, &ItemConfig::type);
        if (found == odds.end()) {
            // The table may have no row of coins, so one is added to keep the total.
            odds.push_back({ItemType::Coins, coins});
        } else {
            found->probability += coins;
        }
    }
    std::string description;
    for (const ItemConfig& row : odds) {
        description += fmt::format("{} % - {}\n", row.probability, Localized(TypeText(row.type)));
    }
    return description;
}

int LootBox::DrawCoins() const {
    // The integer division rounds down, so 347 pays 340. The payout can fall below minCoins when
    // that is no multiple of 10: a draw of 105 pays 100.
    return Use<Random>().Int(minCoins, maxCoins + 1) / kCoinStep * kCoinStep;
}

std::vector<LootPrize> LootBox::Draw(const std::function<int(ItemType)>& itemCount) const {
    Random& random = Use<Random>();
    // The upper bound is exclusive, hence the + 1: limits of 2 and 3 give two or three prizes.
    const int count = random.Int(minItemCount, maxItemCount + 1);
    std::vector<LootPrize> prizes;
    std::set<std::pair<ItemType, int>> won;
    for (int i = 0; i < count; ++i) {
        const ItemType type = GetRandomItemType(random.Int(0, 100));
        // Index 0 wears nothing and is never won; a kind with nothing else to win pays coins instead.
        const int items = type == ItemType::Coins ? 0 : itemCount(type);
        if (items < 2) {
            prizes.push_back({.coins = DrawCoins()});
            continue;
        }
        int index = 0;
        // The limit ends the loop when all items of the kind are already won: with a count of 2,
        // index 1 is the only choice, so a second win draws it 102 times and keeps it.
        for (int draw = 0; draw < kDrawsForAnItem; ++draw) {
            index = random.Int(1, items);
            if (!won.contains({type, index})) break;
        }
        won.insert({type, index});
        prizes.push_back({.type = type, .index = index});
    }
    return prizes;
}

std::optional<std::vector<LootPrize>> LootBox::Buy() {
    if (Coins() < price) return std::nullopt;
    std::vector<LootPrize> prizes = Draw(&GetItemCount);
    AddCoins(-price);
    for (const LootPrize& prize : prizes) {
        if (prize.type == ItemType::Coins) {
            AddCoins(prize.coins);
        } else {
            Grant(ShopItem(prize));
        }
    }
    // Comes after the price and the last prize, so that what is flushed holds both.
    Use<Store>().Flush();
    return prizes;
}

Item ShopItem(const LootPrize& prize) {
    // Buy pays coins itself and does not send them here; a call with them ends in the throw below.
    switch (prize.type) {
        case ItemType::Hat: return {Family::Hat, prize.index};
        case ItemType::Glasses: return {Family::Glasses, prize.index};
        case ItemType::Clothes: return {Family::Clothes, prize.index};
        case ItemType::Flag: return {Family::Flag, prize.index};
        case ItemType::Costume: return {Family::Costume, prize.index};
        case ItemType::Collar: return {Family::Collar, prize.index};
        case ItemType::Coins: break;
    }
    throw std::invalid_argument("coins are no item");
}

}
