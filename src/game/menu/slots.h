#pragma once

/// What sits at each index of `mainmenu::tlacitka`. Each screen shows and hides a list of them.
namespace game::inline menu {
namespace slot {

enum Slot {
    // The first three only hold controls that the wardrobe and the cat house switch one by one.
    kLeftArrows = 0,
    kRightArrows = 1,
    kUseAndBuy = 3,

    /// Escape does nothing while it is switched on, which it also is behind the level map.
    kPlay = 2,
    kVignette = 4,
    kTurnHint = 5,
    kCoins = 6,
    kPrompt = 7,
    kWardrobe = 8,
    kLanguageWindow = 9,
    kCoinShop = 10,
    kOptions = 11,
    kWardrobeBack = 12,
    kHouseBack = 13,
    kHouse = 14,
    kLobbyBackdrop = 15,
    kLobbyBack = 16,
    kHouseMarker = 17,
    kLanguage = 18,
    kHats = 19,
    kGlasses = 20,
    kFlags = 21,
    kCollars = 22,
    kOptionsWindow = 23,
    kLootBoxes = 24,
    kOnline = 25,
    kCommunityLink = 26,
    kSocialLink = 27,
    kLogo = 28,
    kVideoLink = 29,
    kExit = 30,
    kPendants = 31,
    kShower = 32,
    kShowerBack = 33,
    kClothes = 34,
    kVersion = 35,
    kMoreGames = 36,
    kPaidEdition = 37,
    kFreeCoins = 38,
    kCostumes = 39,
    kWardrobeMarker = 40,
    kCount,
};

}
}
