/*
 * Holds the table of quest type names and the enum whose values are places in it. A value becomes
 * text through NameOf, and that text then ties a quest to its event, since the listeners and the
 * quest records are matched by it. The names are views of string literals, which live as long as
 * the program, so a view may be kept without copying. Reordering the table changes which name a
 * stored number means.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/prelude.h"

namespace game::inline quests::QuestsData {

// clang-format off
/// Every type of quest. A name is also that of the type's event, of its achievement, and of the message that the cat
/// gets when such a quest is accepted.
inline constexpr auto kActivityTypes = std::to_array<std::string_view>({
    "ScratchCarpet", "CatchMice", "DestroyVase", "MessFood", "ScratchChair", "PushBallFromSlide", "PopBaloon",
    "RideCarousel", "Trampoline", "PushBallToPool", "OpenWater", "KillSpider", "DestroyMonitor", "DestroyPrinter",
    "BurnWarehouse", "GetMoney", "KnockBillboard", "KnockTrashCan", "KnockPole", "SecretFood", "RideCar",
    "RideSkate", "MakeMoney", "DropCookingPot", "DropWallImage", "DropNightLamp", "DropMirror", "TurnOnCeilingFan",
    "RideCeilingFan", "TurnOnGramophone", "RideGramophone", "DropTrashCan", "DropBooks", "SpinPrayerWheel",
    "FlyByLeaf", "GlideDownFromRoof", "JumpOnMarquise", "DropTreeTrunkToWater", "CatchFish", "FindDriedFishes",
    "GlideDownFromHill", "SailBoat", "FindCave", "KnockTorch", "SledDownhill", "KnockToiletPaperRoll",
    "DropFlowers", "DestroyCup", "ScratchPillow", "KnockPhone", "KnockTvRemote", "RideWagon", "DropBarrelToWater",
    "KnockMushroom", "JumpOnUmbrella", "CloseUmbrella", "SaveDolphin", "KnockWarningTable", "ScratchTowel",
    "OccupyLifeGuardChair", "JumpInLifebuoy", "SwimmingTableToWater", "DropRegal", "SaveHorse", "RideHorse",
    "LightCampFire", "CatchFish_FishingRod", "KnockSnowman", "EatDriedFish", "GoToHarbour", "GoToTown",
    "KnockBarrel", "FindElixir_GiantGrowth", "FindKey_CastleGate", "OpenGate_Castle", "DefeatMouseBoss",
    "SavePrincess", "GetCabbageOutside", "EatFreshFish", "DropSignpost", "ScareBirdAway", "DropMilk",
    "DropCoffeemaker", "KnockWhiteboard", "DropClothes", "DropPhotoFrame", "DropSpeaker", "KnockPlant", "DropTowel",
    "ScoreBilliardBall", "DropWineBottle", "PlayPiano", "PlayGuitar", "KnockWood_Fireplace", "KnockCap",
    "HitPillow", "DropBeer", "KnockBall", "DropIceCreamCartToWater", "DropBottle", "DropRegalToWater", "DropMoney",
    "RideCarouselA", "RideCarouselB", "RideCarouselC", "RideCarouselD", "RideCarouselE", "RideCarouselF",
    "RideCarouselG", "RideCarouselH", "RideCarouselI", "RideCarouselJ", "RideCarouselK", "RideCarouselL",
    "RideCarouselM", "RideCarouselN", "RideTrain"});
// clang-format on

/// A place in `kActivityTypes`. Scenes write it by name.
enum class ActivityQuestTypes : int {};
// Gives the names in the order of the enum's values, so the entry at index 4, "ScratchChair",
// belongs to the value 4. The parameter serves only to select the enum by its type; its value is
// not used.
constexpr const auto& EnumNames(ActivityQuestTypes) {
    return kActivityTypes;
}

// A value of 0, which is also what an empty initialiser gives, yields "ScratchCarpet". A value
// past the end makes at() throw, and so does a negative one, because the cast turns it into a huge
// index.
constexpr std::string_view NameOf(ActivityQuestTypes type) {
    return kActivityTypes.at(static_cast<size_t>(type));
}

}
