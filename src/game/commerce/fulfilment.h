#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Label;
}
namespace services::inline purchases {
struct Receipt;
}

namespace game::inline commerce {

/// Credits what the store says was bought, a coat or a pack of coins, and then ads are off for good. Each
/// transaction is credited once: its number is saved with what it paid, and only then is the store told, so a purchase
/// that a closed screen or a killed game left pending is credited when the game next sells something.
class FulfillManager : public Component {
public:
    static void Describe(Type<FulfillManager>& type);

    /// A coat or a pack of coins; a product that is neither credits no coins, but still ends the ads.
    void Fulfill(const std::string& productId);
    /// Owns the coat whose product it is, and tells the menu, whose wardrobe may be showing it.
    bool FulfillKocky(const std::string& productId);
    void FulfillPenize(const std::string& productId);
    /// Credits coins and refreshes the shop's coin line.
    void Penize(int coins);

    /// The start of every product id.
    std::string Nakup;
    /// The coin shop's selectors, refreshed after coins are credited.
    std::vector<Ref<Object>> Nakupy;
    /// The menu, told when a coat is bought.
    Ref<Object> menu;
    /// Cat names: what follows `Nakup` in each coat's product id, by the coat's index. The first two coats are free,
    /// and their names are never sold.
    std::vector<std::string> CatName;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Credit(const Receipt& receipt);

    int Counter2 = 0;
    Connection completed;
};

/// Shows a product's price, and buys it.
class CoinShopPurchaseButton : public Component {
public:
    static void Describe(Type<CoinShopPurchaseButton>& type);

    void SetProduct(std::string newProductId);
    void Purchase();

    std::string productId;
    Ref<Label> priceText;
};

}
