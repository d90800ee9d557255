/*
 * Holds the scene names that code compares with Scene::Name(), and the test that tells levels from
 * other scenes.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game::inline foundation {

inline constexpr std::string_view kBootScene = "LoadingStart";
inline constexpr std::string_view kMenuScene = "menu";
inline constexpr std::string_view kLobbyScene = "index";
inline constexpr std::string_view kDanceScene = "DancingClub";
inline constexpr std::string_view kCoinShopScene = "CurrrencyShop";
inline constexpr std::string_view kFirstLevel = "dum1";
inline constexpr std::string_view kLastLevel = "TundraSerieA_part3";
inline constexpr std::string_view kGardenLevel = "dum1MPZahrada";
inline constexpr std::string_view kOfficeLevel = "kancelare";
inline constexpr std::string_view kMarketLevel = "market";
inline constexpr std::string_view kHolidayLevel = "Vanoce_level";
inline constexpr std::string_view kParkLevel = "ZabavniPark";

/// Whether a scene is played in. The dance club is, though it gets none of a level's set-up.
constexpr bool IsLevelScene(std::string_view name) {
    // This lists the exceptions, so any other name counts as a level, the coin shop's included. A
    // new scene without play must be added here, or ScenePrefabs gives it a camera rig, touch
    // controls and quests.
    return name != kMenuScene && name != kBootScene && name != "multiPlayer" && name != kLobbyScene;
}

const std::string& ActiveSceneName();

}
