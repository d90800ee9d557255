/*
 * Runs the cat house corner and its shower as a chain of timed camera flights. Each move hides the
 * buttons, starts a flight of five seconds, sends the cat to its new spot at 2.5 seconds, and
 * brings up the next controls when the flight ends. The way leads from the menu to the corner,
 * from there to the shower and back, and from the corner to the menu again. The index of the house
 * on show outlives the visit in the store.
 */
#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "game/cat/avatar/player_setup.h"
#include "game/foundation/save_keys.h"
#include "game/menu/hide_on_visit.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_camera.h"

namespace game::inline menu {
namespace {

using namespace slot;

/// Every flight of the camera takes this long, and the controls wait for it.
constexpr float kFlightSeconds = 5;
/// The cat goes over while the camera looks away from where it was.
constexpr float kCatMovesAfter = 2.5f;
constexpr float kShowerSeconds = 5;

// States of the cat's animator, found by name, so the spelling must match the animator's.
constexpr std::string_view kPlaying = "HRANI";
constexpr std::string_view kEating = "ZRANI";
constexpr std::string_view kShowering = "Shower";
constexpr std::string_view kPurring = "Purr";

}

void CatHouseScreen::Describe(Type<CatHouseScreen>& type) {
    type.Field("kociciDomecky", &CatHouseScreen::kociciDomecky)
        .Field("novyTlacitka", &CatHouseScreen::novyTlacitka)
        .Field("voda", &CatHouseScreen::voda)
        .Field("playingHolder", &CatHouseScreen::playingHolder)
        .Field("feedingHolder", &CatHouseScreen::feedingHolder)
        .Field("washingHolder", &CatHouseScreen::washingHolder)
        .Field("index3", &CatHouseScreen::index3)
        .Field("kocicidumBool", &CatHouseScreen::kocicidumBool)
        .Field("washBool", &CatHouseScreen::washBool)
        .Field("zaplaVoda", &CatHouseScreen::zaplaVoda);
}

void mainmenu::DescribeCatHouse(Type<mainmenu>& type) {
    type.Group(&mainmenu::house)
        .Method("Kocicidum", &mainmenu::Kocicidum)
        .Method("zapniOvladani", &mainmenu::zapniOvladani)
        .Method("PlayButton", &mainmenu::PlayButton)
        .Method("FeedButton", &mainmenu::FeedButton)
        .Method("WashButton", &mainmenu::WashButton)
        .Method("zapniKoupani", &mainmenu::zapniKoupani)
        .Method("zapniVodu", &mainmenu::zapniVodu)
        .Method("vypniVodu", &mainmenu::vypniVodu)
        .Method("KoupaniBack", &mainmenu::KoupaniBack)
        .Method("Kocicidumzpatky", &mainmenu::Kocicidumzpatky)
        .Method("Kocicidumzpatky2", &mainmenu::Kocicidumzpatky2);
}

void mainmenu::Kocicidum() {
    Dismiss(kHouseMarker);
    HideEverySlot();
    SetRewardsActive(false);
    partikly->SetActive(false);
    DisplayAchievementsButton(false);
    StopPastimes();
    FlyingCamera().Fly({"House"}, kFlightSeconds);

    const int houses = Count(Family::House);
    // The saved index may lie beyond the houses there are now. With no houses at all, the inner
    // max keeps the upper bound at 0, because clamp must not get an upper bound below its lower
    // one.
    house.index3 = std::clamp(Use<Store>().GetInt(keys::kHouse), 0, std::max(houses - 1, 0));
    ShowHouse();
    After(kCatMovesAfter, [this] { SendCat(house.playingHolder, kSittingState); });
    After(kFlightSeconds, &mainmenu::zapniOvladani);
}

void mainmenu::zapniOvladani() {
    house.kocicidumBool = true;
    // Every arrow and buy button goes off first, whichever were last in use. Then only the pair
    // for houses comes back, and only if there is a choice to browse.
    for (const Ref<Object>& button : wardrobe.tlacitkaSipky) button->SetActive(false);
    for (const Ref<Object>& button : wardrobe.tlacitkaBuy) button->SetActive(false);
    for (const bool right : {false, true}) {
        wardrobe.tlacitkaSipky[PairSlot(Pair::House, right)]->SetActive(HasChoice(Family::House));
    }
    // With no houses, index3 is 0 but names nothing, so there is no offer or price to work out.
    if (Count(Family::House) > 0) {
        ShowUseOrBuy(Family::House);
        RefreshPrice(Family::House);
    }
    Show({kLeftArrows, kRightArrows, kUseAndBuy, kCoins, kCoinShop, kHouseBack}, true);
    Show({kHouse}, false);
    for (const Ref<Object>& button : house.novyTlacitka) button->SetActive(true);
}

void mainmenu::BrowseHouses(int step) {
    house.index3 = Wrap(house.index3, step, 0, Count(Family::House));
    // Stored at each step, without asking whether the house has been bought: the one last looked
    // at stands here on the next visit.
    Use<Store>().SetInt(keys::kHouse, house.index3);
    ShowHouse();
}

void mainmenu::ShowHouse() {
    // At most one house is active. With index3 at 2, the third is shown and the others are hidden.
    for (int index = 0; index < std::ssize(house.kociciDomecky); ++index) {
        house.kociciDomecky[index]->SetActive(index == house.index3);
    }
}

void mainmenu::PlayButton() {
    PlaySound(MenuSound::Playing);
    SendCat(house.playingHolder, kPlaying);
}

void mainmenu::FeedButton() {
    PlaySound(MenuSound::Feeding);
    SendCat(house.feedingHolder, kEating);
}

void mainmenu::WashButton() {
    // The flag falls before the flight starts and its counterpart rises only on arrival, so both
    // are false on the way.
    house.kocicidumBool = false;
    HideEverySlot();
    for (const Ref<Object>& button : house.novyTlacitka) button->SetActive(false);
    FlyingCamera().Fly({"Arch", "Bath"}, kFlightSeconds);
    After(kCatMovesAfter, [this] { SendCat(house.washingHolder, kSittingState); });
    After(kFlightSeconds, &mainmenu::zapniKoupani);
}

void mainmenu::zapniKoupani() {
    house.washBool = true;
    Show({kShower, kShowerBack, kCoins}, true);
}

void mainmenu::zapniVodu() {
    // A press while the water runs is ignored. Otherwise a second press at 3 seconds would add a
    // timer of its own, while the first one still stopped the water at 5.
    if (house.zaplaVoda) return;
    PlaySound(MenuSound::Water);
    house.voda->SetActive(true);
    house.zaplaVoda = true;
    kockaAnimator->CrossFade(kShowering, kSitDownSeconds);
    After(kShowerSeconds, &mainmenu::vypniVodu);
}

// Ends the shower that zapniVodu started. Clearing the flag is what lets the next press start it
// again.
void mainmenu::vypniVodu() {
    house.voda->SetActive(false);
    house.zaplaVoda = false;
    kockaAnimator->CrossFade(kPurring, kSitDownSeconds);
}

void mainmenu::KoupaniBack() {
    house.washBool = false;
    HideEverySlot();
    FlyingCamera().Fly({"Arch", "House"}, kFlightSeconds);
    After(kCatMovesAfter, [this] { SendCat(house.playingHolder, kSittingState); });
    // Arrival goes through the same step as coming from the menu, so the arrows, the offer and the
    // price are worked out afresh.
    After(kFlightSeconds, &mainmenu::zapniOvladani);
}

void mainmenu::Kocicidumzpatky() {
    house.kocicidumBool = false;
    HideEverySlot();
    for (const Ref<Object>& button : house.novyTlacitka) button->SetActive(false);
    FlyingCamera().Fly({"Main"}, kFlightSeconds);
    // Entering clamps the index without storing it, so this also saves a corrected index when
    // nobody has browsed.
    Use<Store>().SetInt(keys::kHouse, house.index3);
    After(kCatMovesAfter, [this] { SeatCatOnItsRug(); });
    After(kFlightSeconds, &mainmenu::Kocicidumzpatky2);
}

// Runs when the flight home ends. The particles that Kocicidum turned off come back, and the
// arrows and buy buttons are cleared before the main controls appear.
void mainmenu::Kocicidumzpatky2() {
    partikly->SetActive(true);
    for (const Ref<Object>& button : wardrobe.tlacitkaSipky) button->SetActive(false);
    for (const Ref<Object>& button : wardrobe.tlacitkaBuy) button->SetActive(false);
    Show({kCoins}, true);
    ShowMainControls(true);
    Pose("");
}

void mainmenu::HideEverySlot() {
    // The markers sit on buttons, and go with them, unless they have been dismissed for good.
    for (int slot = 0; slot < kCount; ++slot) {
        // A slot may have no object, hence the first test.
        if (tlacitka[slot] && slot != kHouseMarker && slot != kWardrobeMarker) tlacitka[slot]->SetActive(false);
    }
}

void mainmenu::Dismiss(Slot marker) {
    if (tlacitka[marker]) Ref(tlacitka[marker]->Get<HideOnVisit>())->Hide();
}

MenuCamera& mainmenu::FlyingCamera() const {
    return *Ref(Ref(FindByTag("MainCamera"))->Get<MenuCamera>());
}

void mainmenu::SendCat(const Ref<Object>& spot, std::string_view state) {
    // The avatar is looked up when the cat is moved, not when the flight was ordered. The jump to
    // the spot is immediate, while the pose blends in over kSitDownSeconds.
    Object& avatar = PlayerSetupSP::Instance->GetPlayerInstance(wardrobe.indexKocek);
    avatar.SetPosition(spot->Position());
    avatar.SetRotation(spot->Rotation());
    kockaAnimator->CrossFade(std::string(state), kSitDownSeconds);
}

}
