/*
 * Drives the level map of the main menu, from opening it to loading a level. ShowMap swaps the
 * main screen's parts for the map's and returns to the first page; the pages themselves arrive
 * through AddMapPage and are shown one at a time. A pressed card names its scene, and LoadLevel
 * passes that to StartAlone, which marks the game as single-player and runs the loading screen
 * while the scene loads.
 */
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/menu/main_menu.h"

namespace game::inline menu {
namespace {

/// Lets the loading screen appear before the work begins.
constexpr float kLoadDelay = 0.2f;

}

using namespace slot;

void mainmenu::MapScreen::Describe(Type<MapScreen>& type) {
    type.Field("levelyy", &MapScreen::levelyy)
        .Field("indexLevely", &MapScreen::indexLevely)
        .Field("pageLabel", &MapScreen::pageLabel)
        .Field("loadingScreen", &MapScreen::loadingScreen)
        .Field("loadingBar", &MapScreen::loadingBar)
        .Field("playBool", &MapScreen::playBool);
}

void mainmenu::play() {
    ShowMap(true);
}

void mainmenu::back() {
    ShowMap(false);
    Show({kLanguage}, true);
}

void mainmenu::ShowMap(bool shown) {
    map.playBool = shown;
    partikly->SetActive(!shown);
    Show({kLeftArrows, kRightArrows, kUseAndBuy, kPrompt}, false);
    Show({kTurnHint, kCommunityLink, kSocialLink, kLogo, kVideoLink, kExit, kLootBoxes}, !shown);
    Show({kPlay}, true);
    okno[kMainWindow]->SetActive(!shown);
    okno[kMapWindow]->SetActive(shown);
    ShowPage(0);
    DisplayAchievementsButton(!shown);
    SetRewardsActive(!shown);
}

void mainmenu::AddMapPage(Object& page) {
    map.levelyy.emplace_back(page);
}

void mainmenu::nextLevels() {
    // Past the last page it wraps: with 3 pages, index 2 leads back to 0.
    ShowPage(map.indexLevely + 1 < std::ssize(map.levelyy) ? map.indexLevely + 1 : 0);
}

void mainmenu::ShowPage(int index) {
    map.indexLevely = index;
    for (int page = 0; page < std::ssize(map.levelyy); ++page) map.levelyy[page]->SetActive(page == index);
    map.pageLabel->text = fmt::format("{} / {}", index + 1, map.levelyy.size());
}

void mainmenu::LoadLevel(Object* button) {
    const std::string& scene = Ref(button)->Name();
    // A negative index means that the build has no such scene; that is logged and the main screen
    // comes back.
    if (Use<Scenes>().BuildIndex(scene) >= 0) return StartAlone(scene);
    LogError("{} (mainmenu) LoadLevel() could not find: {}", Owner().Name(), scene);
    back();
}

void mainmenu::chrismas() {
    StartAlone(kHolidayLevel);
}

void mainmenu::DancingClub() {
    StartAlone(kDanceScene);
}

void mainmenu::StartAlone(std::string_view scene) {
    // The loading screen doubles as the sign that a load is under way, so a second press starts
    // nothing.
    if (map.loadingScreen->IsActiveSelf()) return;
    Use<Store>().SetInt(keys::kSinglePlayer, 1);
    // The routine outlives this call, so it gets a string of its own and not a view.
    Run(PlayLoading(std::string(scene)));
}

Routine mainmenu::PlayLoading(std::string NameLevel) {
    map.loadingBar->value = 0;
    map.loadingScreen->SetActive(true);
    co_await Seconds(kLoadDelay);
    for (const auto load = Use<Scenes>().LoadAsync(NameLevel); !load->done;) {
        map.loadingBar->value = load->fraction;
        co_await NextFrame();
    }
    // The menu is still here, so the load has failed.
    map.loadingScreen->SetActive(false);
}

}
