/*
 * Prices, sells and puts on the wardrobe's items, with a table of rules for the families and the
 * save as the only state. Buy checks ownership and then the coins before it pays and leaves the
 * handing over to Grant. Select checks ownership too, writes the choice and clears whatever cannot
 * be worn with it. The save uses two kinds of key: a family's word alone holds the chosen index,
 * and the key built by keys::Owned holds 1 for an item that was granted.
 */
#include "game/commerce/shop.h"

#include "game/achievements/achievements_manager.h"
#include "game/foundation/save_keys.h"

namespace game::inline commerce {
namespace {

constexpr std::string_view kEquipmentCollector = "EquipmentCollector";

/// How a family is priced: `base` + `step` for each index past the start of its group, from `firstForSale` on.
struct Rules {
    std::string_view word;
    // The index that stands for wearing none of the family. Costumes use -1, because costume 0 is
    // a real item.
    int nothing;
    int firstForSale;
    int base;
    int step;
    /// Hats and glasses are paged in groups, and each group starts cheap again; 0 is one group.
    int groupSize;
};

// clang-format off
constexpr std::array<Rules, 9> kRules{{
    //  word               nothing  for sale  base   step  group
    {keys::kSkin,          0,       2,        2000,  100,  0},
    {keys::kHat,           0,       1,        500,   100,  50},
    {keys::kGlasses,       0,       1,        500,   100,  50},
    {keys::kFlag,          0,       1,        700,   0,    0},
    {keys::kCollar,        0,       1,        500,   100,  0},
    {keys::kPendant,       0,       1,        500,   100,  0},
    {keys::kClothes,       0,       1,        500,   0,    0},
    {keys::kCostume,       -1,      0,        2500,  0,    0},
    {keys::kHouse,         0,       0,        5000,  0,    0},
}};
// clang-format on

const Rules& RulesOf(Family family) {
    // The family's number is the row, so kRules must keep the order of Family.
    return kRules.at(static_cast<size_t>(family));
}

/// The family of each exclusion, and what it has to take off.
struct Exclusion {
    Family worn;
    Family takenOff;
};
// Each conflict is listed in both directions, since Select looks only at the `worn` side.
constexpr std::array<Exclusion, 4> kExclusions{{
    {Family::Costume, Family::Hat},
    {Family::Costume, Family::Clothes},
    {Family::Hat, Family::Costume},
    {Family::Clothes, Family::Costume},
}};

void StoreSelection(Family family, int index) {
    Use<Store>().SetInt(Word(family), index);
}

}

bool Item::operator==(const Item& other) const {
    return family == other.family && index == other.index && IsFreeCollar() == other.IsFreeCollar();
}

std::string_view Word(Family family) {
    return RulesOf(family).word;
}

int Nothing(Family family) {
    return RulesOf(family).nothing;
}

bool IsFree(const Item& item) {
    return item.index < RulesOf(item.family).firstForSale || item.IsFreeCollar();
}

bool Owns(const Item& item) {
    return IsFree(item) || Use<Store>().GetInt(keys::Owned(Word(item.family), item.index)) == 1;
}

int Price(const Item& item) {
    if (IsFree(item)) return 0;
    const Rules& rules = RulesOf(item.family);
    // Hat 53 costs 500 + 100 * (53 % 50) = 800, while a collar with that index would cost 500 +
    // 100 * 53 = 5800.
    const int step = rules.groupSize > 0 ? item.index % rules.groupSize : item.index;
    return rules.base + rules.step * step;
}

Purchase Buy(const Item& item) {
    // Free items count as owned, so they leave here and are never sold for 0.
    if (Owns(item)) return Purchase::AlreadyOwned;
    const int price = Price(item);
    if (Coins() < price) return Purchase::TooDear;
    AddCoins(-price);
    Grant(item);
    if (const Ref<AchievementsManager> achievements = AchievementsManager::Instance()) {
        achievements->UpdateScore(kEquipmentCollector);
    }
    return Purchase::Bought;
}

void Grant(const Item& item) {
    if (!IsFree(item)) Use<Store>().SetInt(keys::Owned(Word(item.family), item.index), 1);
}

bool Select(const Item& item) {
    if (!Owns(item)) return false;
    StoreSelection(item.family, item.index);
    // The free collar shares index 1 with the paid one, so this flag tells them apart. It is
    // written at each choice of a collar, and any other collar sets it back to 0.
    if (item.family == Family::Collar) Use<Store>().SetInt(keys::kFreeCollar, item.IsFreeCollar());
    // Taking something off must not disturb the rest: without this return, choosing no hat would
    // also remove the costume.
    if (item.index == Nothing(item.family)) return true;
    for (const auto& [worn, takenOff] : kExclusions) {
        if (worn == item.family) StoreSelection(takenOff, Nothing(takenOff));
    }
    return true;
}

Item Selected(Family family) {
    const int index = Use<Store>().GetInt(Word(family), Nothing(family));
    if (family == Family::Collar && Use<Store>().GetInt(keys::kFreeCollar) == 1) {
        return {family, kCollarWithFreeVariant, true};
    }
    return {family, index};
}

int Coins() {
    return Use<Store>().GetInt(keys::kCoins);
}

void AddCoins(int amount) {
    AddToKey(keys::kCoins, amount);
}

}
