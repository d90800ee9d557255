/*
 * Owns the achievements for the whole run, built from the settings, and passes each deed to the
 * one with a matching id. Pausing and quitting save them all.
 */
#include "game/achievements/achievements_manager.h"

#include "engine/scene/settings.h"
#include "game/foundation/save_keys.h"

namespace game::inline achievements {
namespace {

constexpr float kOldPurchasesDelay = 1;
constexpr int kSkins = 10;
constexpr int kItemsInFamily = 100;
constexpr std::array kFamilies{keys::kHat,     keys::kGlasses, keys::kFlag,  keys::kCollar,
                               keys::kPendant, keys::kClothes, keys::kHouse, keys::kCostume};

// Skins are stored under their bare number and the rest by family and item, so this looks up 10 +
// 8 * 100 = 810 keys.
int CountOwnedItems() {
    const Store& store = Use<Store>();
    int owned = 0;
    for (int skin = 0; skin < kSkins; ++skin) owned += store.GetInt(std::to_string(skin)) > 0;
    for (const std::string_view family : kFamilies) {
        for (int item = 0; item < kItemsInFamily; ++item) owned += store.GetInt(keys::Owned(family, item)) > 0;
    }
    return owned;
}

}

void AchievementsManager::OnCreate() {
    // A second manager, as when its scene loads again, destroys its own object and leaves the
    // first with its scores.
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossLoads();
    AchievementConfig config = Use<Settings>().Read<AchievementConfig>("achievements");
    for (AchievementConfigItem& item : config.items) list.emplace_back(std::move(item));
}

void AchievementsManager::OnStart() {
    After(kOldPurchasesDelay, &AchievementsManager::CountOldPurchases);
}

void AchievementsManager::UpdateScore(std::string_view achievementID) {
    const auto found = std::ranges::find(list, achievementID, &Achievement::ID);
    if (found != list.end()) found->AddScore();
}

void AchievementsManager::Save() const {
    for (const Achievement& achievement : list) achievement.Save();
}

void AchievementsManager::CountOldPurchases() {
    if (Use<Store>().GetInt(keys::kOldPurchasesCounted) != 0) return;
    Use<Store>().SetInt(keys::kOldPurchasesCounted, 1);
    // Counted one by one, so each goal passed on the way pays: 7 items against a first goal of 5
    // pay once and leave a score of 2.
    for (int left = CountOwnedItems(); left > 0; --left) UpdateScore(AchievementData::kEquipmentCollector);
}

}
