#pragma once

#include <string_view>

#include "game/prelude.h"

/// What the wardrobe and the cat house sell: the price of everything, who owns what and what is worn. Purchases,
/// prizes and choices all go through these few calls, so that the save never holds a look that breaks the rules.
namespace game::inline commerce {

/// In the order of the wardrobe's categories; the cat type costs nothing and is not here.
enum class Family { Skin, Hat, Glasses, Flag, Collar, Pendant, Clothes, Costume, House };

/// Collar 1 also comes in a plain variant that every cat has for nothing.
inline constexpr int kCollarWithFreeVariant = 1;

/// One thing of a family, by its number in the save.
struct Item {
    Family family;
    int index = 0;
    /// The free variant of collar 1; for anything else it means nothing.
    bool freeVariant = false;

    bool IsFreeCollar() const { return family == Family::Collar && index == kCollarWithFreeVariant && freeVariant; }
    bool operator==(const Item& other) const;
};

/// The family's word in the save: its selection key, and the start of the keys that say what is owned.
std::string_view Word(Family family);
/// The index that wears nothing of the family; skins and houses have none, and their first item is returned.
int Nothing(Family family);

/// Wearing nothing, the first coats and the free collar cost nothing and need no purchase.
bool IsFree(const Item& item);
bool Owns(const Item& item);
/// What it costs, owned or not; 0 when it is free.
int Price(const Item& item);

enum class Purchase { Bought, AlreadyOwned, TooDear };
/// Pays for it with coins. What is owned already is not paid for twice, and what is too dear changes nothing.
Purchase Buy(const Item& item);
/// Gives it away, as a prize: no coins change hands, and it counts as no purchase.
void Grant(const Item& item);

/// Makes it the cat's look, if it is owned. A costume takes off the hat and the clothes, and a hat or clothes take
/// off the costume. Returns whether it was worn.
bool Select(const Item& item);
/// What the save says the cat wears.
Item Selected(Family family);

int Coins();
/// Adds or takes coins; they stop at the ends of the integers.
void AddCoins(int amount);

}
