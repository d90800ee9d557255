#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"
#include "services/store/store.h"

/// The keys of the saved game. Their spelling is fixed by the saves that players have.
namespace game::inline foundation {
namespace keys {

inline constexpr std::string_view kCoins = "coins";
/// 1 in single-player, 0 in a room.
inline constexpr std::string_view kSinglePlayer = "single";
/// A `PlayerSetup::Weight`.
inline constexpr std::string_view kCatType = "typKocky";

// Each family's key holds the selected item; `Owned` gives the key that is 1 once an item has been bought.
inline constexpr std::string_view kSkin = "skin";
inline constexpr std::string_view kHat = "cepice";
inline constexpr std::string_view kGlasses = "brejle";
inline constexpr std::string_view kFlag = "flags";
inline constexpr std::string_view kCollar = "collar";
inline constexpr std::string_view kPendant = "pendant";
inline constexpr std::string_view kClothes = "clothes";
/// -1, or absent, for none.
inline constexpr std::string_view kCostume = "costume";
inline constexpr std::string_view kHouse = "domecek";
inline constexpr std::string_view kFreeCollar = "isFreeCollar";
/// 1 once what the save owned has been counted for the achievements.
inline constexpr std::string_view kOldPurchasesCounted = "OldPurchasesLoadedV1";

inline constexpr std::string_view kLanguage = "language";
/// 1 until the menu has taken the language from the system.
inline constexpr std::string_view kPickLanguage = "langOkno";
// Floats from 0 to 1.
inline constexpr std::string_view kQuality = "SetQualityLevel";
inline constexpr std::string_view kSoundVolume = "SetSound";
inline constexpr std::string_view kMusicVolume = "SetMusic";
/// In megabytes.
inline constexpr std::string_view kMemory = "ram";

inline constexpr std::string_view kServer = "server";
inline constexpr std::string_view kLoginName = "catName";
/// The name last typed on the menu's quick table.
inline constexpr std::string_view kPanelName = "playerName";
inline constexpr std::string_view kAdCounter = "ad";
inline constexpr std::string_view kPromotion = "poutac";
/// A float: exactly 1 once anything has been bought, and ads are off for good.
inline constexpr std::string_view kAdsOff = "Reklamy";
/// The store's transactions that have been credited, so that none is credited twice.
inline constexpr std::string_view kCreditedPurchases = "creditedPurchases";

std::string Owned(std::string_view family, int item);
/// The best stars of a level.
std::string Stars(std::string_view scene);

}

/// A sum that stops at the ends of the integers instead of wrapping, for coins and scores.
int SaturatingAdd(int a, int b);
/// Adds to an integer of the store, in that way.
void AddToKey(std::string_view key, int amount);
/// Whether "single" is exactly 1.
bool IsSinglePlayer();
/// Whether "single" is 0.
bool IsMultiplayer();
/// Whether "Reklamy" is exactly 1.
bool AdsOff();

}
