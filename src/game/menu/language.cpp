/*
 * Applies the game's language and runs the window that offers the choice. A choice goes to the
 * store first, and nastavitJazyk then reloads the texts, closes the window, brings back the main
 * controls and starts the routine that tells other objects. RestoreLanguage leads there too, or
 * goes through the device's language if the save asks for it.
 */
#include "engine/scene/type.h"
#include "game/achievements/achievements_ui_controller.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_prefabs.h"
#include "game/foundation/texts/languages.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/menu/main_menu.h"
#include "services/device/device.h"

namespace game::inline menu {
namespace {

constexpr int kEnglish = 0;
/// The method that chooses each language, by its id.
constexpr std::array<const char*, kLanguages.size()> kLanguageMethods{"USA", "Ru",  "BRA", "ESP", "TUR", "POL", "ITA",
                                                                      "GER", "IND", "FRA", "CN",  "CS",  "JP",  "KO"};

}

void mainmenu::DescribeLanguages(Type<mainmenu>& type) {
    type.Method("showLanguages", &mainmenu::showLanguages)
        .Method("nastavitJazyk", &mainmenu::nastavitJazyk)
        .Method("SetLangAuto", &mainmenu::SetLangAuto);
    // The position in the array is the language's id, so "USA" is 0 and "Ru" is 1, and reordering
    // the names would change what each action stores.
    for (int id = 0; id < std::ssize(kLanguageMethods); ++id) {
        type.Action(kLanguageMethods[id], [id](mainmenu& menu) { menu.ChooseLanguage(id); });
    }
}

void mainmenu::RestoreLanguage() {
    if (Use<Store>().GetInt(keys::kPickLanguage) != 1) return nastavitJazyk();
    SetLangAuto();
    Use<Store>().SetInt(keys::kPickLanguage, 0);
}

void mainmenu::SetLangAuto() {
    const int id = LanguageIdForDevice(Use<Device>().language).value_or(kEnglish);
    if (id != kEnglish) ChooseLanguage(id);
}

void mainmenu::showLanguages() {
    showLang = true;
    ShowMainControls(false);
    Show({slot::kLanguageWindow}, true);
}

void mainmenu::ChooseLanguage(int id) {
    // ReloadLanguage is given no id, so the choice has to be stored before it runs.
    Use<Store>().SetInt(keys::kLanguage, id);
    nastavitJazyk();
}

void mainmenu::nastavitJazyk() {
    LocalizationManager::Instance().ReloadLanguage(false);
    showLang = false;
    Show({slot::kLanguageWindow}, false);
    ShowMainControls(true);
    nastavCoiny();
    Run(OnLanguageSet());
}

Routine mainmenu::OnLanguageSet() {
    Owner().Broadcast("OnLanguageChange");
    co_await FrameEnd();
    GameController::Instance()->GetScenePrefabs().GetAchievementsUIController()->OnLanguageChange();
}

}
