/*
 * Turns purchase receipts into coats or coins, and starts purchases from shop buttons. Receipts
 * arrive through the completed signal while FulfillManager is enabled, or from the pending list at
 * its start, and both ways lead to Credit. There the saved list of transactions decides whether a
 * receipt still has to be paid. CoinShopPurchaseButton just asks for a purchase; the payout comes
 * later, through a receipt.
 */
#include "game/commerce/fulfilment.h"

#include <algorithm>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "game/commerce/shop.h"
#include "game/foundation/save_keys.h"
#include "services/purchases/purchases.h"

namespace game::inline commerce {
namespace {

constexpr int kPackStep = 1000;
constexpr int kLargestPack = 150000;
/// How many credited transactions are remembered; the store re-offers only what is pending, which is far fewer.
constexpr size_t kRemembered = 64;
/// Coats 0 and 1 are every pet's.
constexpr int kFirstCoatForSale = 2;

std::vector<std::string> Credited() {
    std::vector<std::string> credited;
    std::istringstream in(Use<Store>().GetString(keys::kCreditedPurchases));
    // Ids are split at whitespace, so a transaction id must not contain any; an empty string gives
    // an empty list.
    for (std::string transaction; in >> transaction;) credited.push_back(transaction);
    return credited;
}

void RememberCredited(const std::string& transaction) {
    std::vector<std::string> credited = Credited();
    credited.push_back(transaction);
    // The oldest are at the front and go first: with 65 entries, one is dropped.
    if (credited.size() > kRemembered) credited.erase(credited.begin(), credited.end() - kRemembered);
    std::string joined;
    for (const std::string& each : credited) joined += (joined.empty() ? "" : " ") + each;
    Use<Store>().SetString(keys::kCreditedPurchases, joined);
}

}

void FulfillManager::Describe(Type<FulfillManager>& type) {
    type.Field("Nakup", &FulfillManager::Nakup)
        .Field("Nakupy", &FulfillManager::Nakupy)
        .Field("menu", &FulfillManager::menu)
        .Field("CatName", &FulfillManager::CatName)
        .Method("Penize", &FulfillManager::Penize);
}

void FulfillManager::OnEnable() {
    completed = Use<Purchases>().completed.Connect([this](const Receipt& receipt) { Credit(receipt); });
}

void FulfillManager::OnDisable() {
    completed.reset();
}

void FulfillManager::OnStart() {
    for (const Receipt& receipt : Use<Purchases>().Pending()) Credit(receipt);
}

void FulfillManager::Credit(const Receipt& receipt) {
    const std::vector<std::string> credited = Credited();
    if (std::ranges::find(credited, receipt.transaction) == credited.end()) {
        Fulfill(receipt.product);
        // Ads go off with the purchase itself, so that no kill can leave one paid for with ads still on.
        Use<Store>().SetFloat(keys::kAdsOff, 1);
        // The id is committed along with the payout, before Confirm. If the game dies between the
        // two, the receipt comes back, is found in the list and is just confirmed, not paid again.
        RememberCredited(receipt.transaction);
        Use<Store>().Commit();
    }
    Use<Purchases>().Confirm(receipt.transaction);
}

void FulfillManager::Fulfill(const std::string& productId) {
    if (!FulfillKocky(productId)) FulfillPenize(productId);
}

bool FulfillManager::FulfillKocky(const std::string& productId) {
    for (int coat = kFirstCoatForSale; coat < std::ssize(CatName); ++coat) {
        if (productId != Nakup + CatName[coat]) continue;
        Grant({Family::Skin, coat});
        if (menu) menu->Send("Realbuy");
        return true;
    }
    return false;
}

void FulfillManager::FulfillPenize(const std::string& productId) {
    for (int coins = 0; coins <= kLargestPack; coins += kPackStep) {
        // The whole id must match, so the prefix followed by 5000 pays 5000, while 5500 matches no
        // step and pays 0.
        if (productId == Nakup + std::to_string(coins)) Counter2 += coins;
    }
    // Counter2 is emptied as it is read, so that the next purchase does not pay it again. With 0
    // coins the sound and the refresh still happen.
    Penize(std::exchange(Counter2, 0));
}

void FulfillManager::Penize(int coins) {
    AddCoins(coins);
    if (AudioSource* sound = Get<AudioSource>()) sound->Play();
    for (const Ref<Object>& selector : Nakupy) {
        if (selector) selector->Send("UpdateValue");
    }
}

void CoinShopPurchaseButton::Describe(Type<CoinShopPurchaseButton>& type) {
    type.Field("productId", &CoinShopPurchaseButton::productId)
        .Field("priceText", &CoinShopPurchaseButton::priceText)
        .Method("Purchase", &CoinShopPurchaseButton::Purchase);
}

void CoinShopPurchaseButton::SetProduct(std::string newProductId) {
    productId = std::move(newProductId);
    const Product* product = Use<Purchases>().Find(productId);
    // The price line keeps its text when the product is not found.
    if (product && priceText) priceText->text = product->price;
}

void CoinShopPurchaseButton::Purchase() {
    if (productId.empty()) return LogError("ProductId neni nastaveno!");
    Use<Purchases>().Purchase(productId);
}

}
