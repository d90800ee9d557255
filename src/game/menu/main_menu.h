#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/menu/slots.h"
#include "game/prelude.h"

namespace engine::inline animation {
class Animator;
}

namespace engine::inline ui {
class Label;
class Slider;
}

namespace game::inline menu {

/// Runs the menu. Its screens are sets of objects of one scene, which it shows and hides. Each concern has a file.
class mainmenu : public Component {
public:
    static void Describe(Type<mainmenu>& type);

    /// Set coins: shows the saved coins.
    void nastavCoiny();
    void DisplayAchievementsButton(bool shown) { Run(DisplayAchievementsButton_late(shown)); }
    /// Shows the daily and the hourly reward, or hides them behind another screen.
    void SetRewardsActive(bool shown);
    void exit();

    // menu_cat.cpp
    /// Another animation: the cat takes up one of its pastimes, by chance.
    void jinaAnim();

    // options.cpp
    /// Opens the options, or closes them.
    void Options();
    void QualitySoundSlider();
    void QualityMusicSlider();
    void QualityLevelSlider();

    // language.cpp
    void showLanguages();
    /// Set language: applies the stored one, and closes the language window.
    void nastavitJazyk();
    /// Takes the device's language, if the game speaks it.
    void SetLangAuto();

    // level_map.cpp
    void play();
    void back();
    void AddMapPage(Object& page);
    void nextLevels();
    /// Starts the scene that the button is named after.
    void LoadLevel(Object* button);
    void chrismas();
    void DancingClub();
    bool IsMapScreen() const { return map.playBool; }

private:
    using Slots = std::initializer_list<slot::Slot>;
    enum Window { kMainWindow, kMapWindow, kWindowCount };

    struct OptionsScreen {
        static void Describe(Type<OptionsScreen>& type);

        Ref<Slider> SetSoundLevelSlider, SetMusicLevelSlider, SetQualityLevelSlider;
        bool options = false;
    };

    struct MapScreen {
        static void Describe(Type<MapScreen>& type);

        /// Levels: the pages, and the index of the one that is shown.
        std::vector<Ref<Object>> levelyy;
        int indexLevely = 0;
        Ref<Label> pageLabel;
        /// Covers the menu while a level loads.
        Ref<Object> loadingScreen;
        Ref<Slider> loadingBar;
        bool playBool = false;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnEscape();
    void Show(Slots slots, bool shown);
    /// Makes room for a window, or comes back from one.
    void ShowMainControls(bool shown);
    Routine DisplayAchievementsButton_late(bool shown);

    void SeatCat();
    void RestoreOptions();

    static void DescribeLanguages(Type<mainmenu>& type);
    void RestoreLanguage();
    void ChooseLanguage(int id);
    Routine OnLanguageSet();

    void ShowMap(bool shown);
    void ShowPage(int index);
    void StartAlone(std::string_view scene);
    Routine PlayLoading(std::string NameLevel);

    /// Buttons: the menu's buttons and panels, by `Slot`. One that the scene lacks is passed over.
    std::array<Ref<Object>, slot::kCount> tlacitka;
    /// Windows, by `Window`.
    std::array<Ref<Object>, kWindowCount> okno;
    /// Particles: the motes in the sunlight.
    Ref<Object> partikly;
    /// Rewards: the buttons of the daily and the hourly reward.
    Ref<Object> rewardy;
    Ref<Label> coinLabel;
    /// Cat's animator: that of the avatar on show.
    Ref<Animator> kockaAnimator;
    OptionsScreen optionsScreen;
    MapScreen map;
    bool showLang = false;
};

}
