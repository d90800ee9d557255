#pragma once

#include <array>
#include <optional>

#include "game/cat/avatar/attachment_cursor.h"
#include "game/cat/avatar/dressing.h"
#include "game/commerce/shop.h"
#include "game/prelude.h"

namespace engine::inline audio {
class Sound;
}

namespace engine::inline ui {
class Label;
}

namespace game::inline commerce {
class CoinShopPurchaseButton;
}

namespace game::inline menu {

/// The place of each category's two buttons in `tlacitkaBuy` (Use, then Buy) and in `tlacitkaSipky` (left, then
/// right), counted in pairs.
enum class Pair { Skin, Hat, House, Glasses, Flag, Collar, Pendant, Clothes, Costume, Count };
inline constexpr int kPairSlots = 2 * static_cast<int>(Pair::Count);

inline int PairSlot(Pair pair, bool second) {
    return 2 * static_cast<int>(pair) + (second ? 1 : 0);
}

/// `index` moved by `step` over the `count` indices from `first`, wrapping round.
inline int Wrap(int index, int step, int first, int count) {
    return count <= 0 ? index : first + ((index - first + step) % count + count) % count;
}

/// The menu's sounds, in `klipy`.
enum class MenuSound { Purchase, Back, TooDear, Feeding, Water, Playing, Count };

/// The wardrobe: what is tried on, and the buttons that browse, buy and wear it.
struct WardrobeScreen {
    static void Describe(Type<WardrobeScreen>& type);

    /// Buy buttons: each category's Use and Buy button. The Buy button shows the price in its child "Cena".
    std::array<Ref<Object>, kPairSlots> tlacitkaBuy;
    /// Arrow buttons: each category's left and right arrow.
    std::array<Ref<Object>, kPairSlots> tlacitkaSipky;
    /// The coat's button in the store, beside the one that pays with coins.
    Ref<CoinShopPurchaseButton> storeButton;
    /// The notice that the coins are too few, for a coat and for anything else.
    Ref<Object> objNaRealShop, objNaRealShop2;
    Ref<Label> hatGroupLabel, glassesGroupLabel;
    /// Names the category that is open.
    Ref<Label> categoryLabel;
    /// Clips: the sounds, by `MenuSound`.
    std::array<Asset<Sound>, static_cast<int>(MenuSound::Count)> klipy;
    bool chooseBool = false;

    /// What is tried on, which is what the save holds until an arrow is pressed.
    Look shown;
    /// The cat type on show.
    int indexKocek = 1;
    Family category = Family::Skin;
    std::optional<AttachmentCursor> hatsCursor, glassesCursor;
    /// Where the cat is turning to, until it is there.
    std::optional<Quat> turn;
};

}
