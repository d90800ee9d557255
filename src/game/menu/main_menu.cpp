/*
 * Starts the menu, routes Escape, and holds the show-and-hide helpers that the other screens of
 * `mainmenu` build on. OnStart restores the saved settings, look and coins, then leaves a timer
 * running that refreshes the coin label. OnFrame polls Escape and keeps the cat turning. Open
 * screens are tracked by separate flags, such as `map.playBool` and `showLang`, and OnEscape reads
 * them to choose the one to close.
 */
#include "game/menu/main_menu.h"

#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_prefabs.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/multiplayer/lobby/menu_lobby.h"

namespace game::inline menu {
namespace {

constexpr int kCoinsText = 8009;
constexpr float kCoinRefreshPeriod = 1;

}

using namespace slot;

// The last three calls let the language, wardrobe and cat house code add their own entries to the
// same type.
void mainmenu::Describe(Type<mainmenu>& type) {
    type.Field("tlacitka", &mainmenu::tlacitka)
        .Field("okno", &mainmenu::okno)
        .Field("partikly", &mainmenu::partikly)
        .Field("rewardy", &mainmenu::rewardy)
        .Field("coinLabel", &mainmenu::coinLabel)
        .Field("showLang", &mainmenu::showLang)
        .Group(&mainmenu::optionsScreen)
        .Group(&mainmenu::map)
        .Method("nastavCoiny", &mainmenu::nastavCoiny)
        .Method("exit", &mainmenu::exit)
        .Method("SetRewardsActive", &mainmenu::SetRewardsActive)
        .Method("Rewards", &mainmenu::Rewards)
        .Method("learnMore", &mainmenu::learnMore)
        .Method("KockaVarn", &mainmenu::KockaVarn)
        .Method("google", &mainmenu::google)
        .Method("facebook", &mainmenu::facebook)
        .Method("youtube", &mainmenu::youtube)
        .Method("moregames", &mainmenu::moregames)
        .Method("jinaAnim", &mainmenu::jinaAnim)
        .Method("Options", &mainmenu::Options)
        .Method("QualitySoundSlider", &mainmenu::QualitySoundSlider)
        .Method("QualityMusicSlider", &mainmenu::QualityMusicSlider)
        .Method("QualityLevelSlider", &mainmenu::QualityLevelSlider)
        .Method("play", &mainmenu::play)
        .Method("back", &mainmenu::back)
        .Method("nextLevels", &mainmenu::nextLevels)
        .Method("LoadLevel", &mainmenu::LoadLevel)
        .Method("chrismas", &mainmenu::chrismas)
        .Method("DancingClub", &mainmenu::DancingClub)
        .Method("play2", &mainmenu::play2)
        .Method("play2OLd", &mainmenu::play2OLd)
        .Method("play3", &mainmenu::play3);
    DescribeLanguages(type);
    DescribeWardrobe(type);
    DescribeCatHouse(type);
}

void mainmenu::OnStart() {
    Use<Clock>().scale = 1;
    Use<Store>().SetInt(keys::kSinglePlayer, 1);
    ChooseDefaultServer();
    RestoreOptions();
    RestoreLanguage();
    // SeatCat sets `kockaAnimator` and `wardrobe.indexKocek`, so it has to run before anything
    // that poses or turns the cat.
    SeatCat();
    LoadShop();
    // The timer first fires after a full period, so the label is filled once by hand.
    nastavCoiny();
    Repeat(kCoinRefreshPeriod, kCoinRefreshPeriod, &mainmenu::nastavCoiny);
}

void mainmenu::OnFrame() {
    if (Use<Input>().Down(Key::Escape)) OnEscape();
    TurnCatOnFrame();
}

// The order of the tests is the priority: the first match returns, so one press closes one screen
// at most.
void mainmenu::OnEscape() {
    if (const WorkerMenu* table = QuickTable(); table && table->IsOpen()) return play3();
    // With another scene loaded beside the menu, the press goes on to the flags below even while
    // kPlay is on.
    if (tlacitka[kPlay]->IsActiveSelf() && Use<Scenes>().Loaded().size() == 1) return;
    if (map.playBool) return back();
    if (optionsScreen.options) return Options();
    if (showLang) return nastavitJazyk();
    if (wardrobe.chooseBool) return backShop();
    if (house.kocicidumBool) return Kocicidumzpatky();
    if (house.washBool) KoupaniBack();
}

void mainmenu::nastavCoiny() {
    // With 500 coins saved and 120 held back, the label shows 380.
    coinLabel->text = Localized(kCoinsText, Use<Store>().GetInt(keys::kCoins) - coinsHeldBack);
}

void mainmenu::HoldBackCoins(int amount) {
    // Replaces the amount held back instead of adding to it: 50 and then 20 holds back 20, and 0
    // shows all coins again.
    coinsHeldBack = amount;
    nastavCoiny();
}

void mainmenu::exit() {
    Use<Input>().Push(AppEvent::Quit);
}

void mainmenu::Rewards() {
    if (Object* music = engine::FindByTag("MusicPlayer")) music->Send("reward");
}

void mainmenu::Show(Slots slots, bool shown) {
    for (const Slot slot : slots) {
        if (tlacitka[slot]) tlacitka[slot]->SetActive(shown);
    }
}

void mainmenu::ShowMainControls(bool shown) {
    // Slots left out of this list, such as kCoins and kFreeCoins, keep their state, so a screen
    // that hides them has to bring them back itself.
    Show({kPlay, kWardrobe, kExit, kOptions, kLanguage, kOnline, kLootBoxes, kHouse, kLogo}, shown);
    DisplayAchievementsButton(shown);
    SetRewardsActive(shown);
}

void mainmenu::SetRewardsActive(bool shown) {
    if (rewardy) rewardy->SetActive(shown);
}

// Takes `shown` by value, because the routine resumes at the end of the frame, after its caller
// has returned.
Routine mainmenu::DisplayAchievementsButton_late(bool shown) {
    co_await FrameEnd();
    GameController::Instance()->GetScenePrefabs().DisplayAchievementsButton(shown);
}

}
