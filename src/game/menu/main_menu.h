#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/menu/cat_house_screen.h"
#include "game/menu/slots.h"
#include "game/menu/wardrobe_screen.h"
#include "game/prelude.h"

namespace engine::inline animation {
class Animator;
}

namespace engine::inline ui {
class Label;
class Slider;
}

namespace game::inline multiplayer {
class WorkerMenu;
}

namespace game::inline menu {

class MenuCamera;

/// Runs the menu. Its screens are sets of objects of one scene, which it shows and hides. Each concern has a file.
class mainmenu : public Component {
public:
    static void Describe(Type<mainmenu>& type);

    /// Set coins: shows the saved coins.
    void nastavCoiny();
    /// Leaves coins out of the label that are saved but not yet shown to have been won.
    void HoldBackCoins(int amount);
    void DisplayAchievementsButton(bool shown) { Run(DisplayAchievementsButton_late(shown)); }
    /// Shows the daily and the hourly reward, or hides them behind another screen.
    void SetRewardsActive(bool shown);
    void exit();
    /// Offers a video that pays coins.
    void Rewards();
    // links.cpp: each opens the link of its setting.
    void learnMore();
    void KockaVarn();
    void google();
    void facebook();
    void youtube();
    void moregames();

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

    // online.cpp
    /// Goes to the lobby.
    void play2();
    /// Opens the quick table over the menu, and closes it.
    void play2OLd();
    void play3();

    // wardrobe.cpp; each category's arrows, Use, Buy and price are bound from a table there.
    /// Opens the wardrobe on the coats.
    void choose();
    /// Chooses the next cat type.
    void vyberKocky();
    void backShop();
    /// Wears what is owned of what is tried on, and goes back to the saved look.
    void nastavitZpet();
    void nastavitZpetShop();
    /// Tries on the saved look again.
    void LoadShop();
    void NextHatGroup();
    void NextGlassesGroup();
    /// Plays the sound of a purchase.
    void zahratzvuk();
    void RefreshGroupLabels();
    /// A coat bought for money: if it is the one tried on, it can be worn now.
    void Realbuy();

    // cat_house.cpp
    /// Cat house: flies to its corner.
    void Kocicidum();
    /// Switches on the controls, once the camera is there.
    void zapniOvladani();
    void PlayButton();
    void FeedButton();
    void WashButton();
    /// Switches on the bath's controls.
    void zapniKoupani();
    /// Switches on the water, and then off.
    void zapniVodu();
    void vypniVodu();
    void KoupaniBack();
    /// Flies back from the cat house, and then puts back the main screen.
    void Kocicidumzpatky();
    void Kocicidumzpatky2();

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
    WorkerMenu* QuickTable() const;
    /// The variant's own server, whichever the lobby went to last.
    void ChooseDefaultServer();
    void Show(Slots slots, bool shown);
    /// Makes room for a window, or comes back from one.
    void ShowMainControls(bool shown);
    Routine DisplayAchievementsButton_late(bool shown);

    static constexpr std::string_view kSittingState = "A_idleMenu";
    static constexpr float kSitDownSeconds = 0.25f;

    void SeatCat();
    void SeatCatOnItsRug();
    /// Shows the avatar of that `PlayerSetup::Weight`, turned as the one before it if `turned` is given.
    void ShowCatType(int catType, std::optional<Quat> turned);
    Object& MenuCat() const;
    /// Keeps the cat to one pastime, or sitting still for a name that is none; with no name it takes them up by turns.
    void Pose(std::string_view pose);
    void StopPastimes();
    /// Turns the cat smoothly to that yaw from the way that it faces on its rug.
    void TurnCat(float yaw);
    void TurnCatOnFrame();
    void RestoreOptions();

    static void DescribeLanguages(Type<mainmenu>& type);
    void RestoreLanguage();
    void ChooseLanguage(int id);
    Routine OnLanguageSet();

    void ShowMap(bool shown);
    void ShowPage(int index);
    void StartAlone(std::string_view scene);
    Routine PlayLoading(std::string NameLevel);

    static void DescribeWardrobe(Type<mainmenu>& type);
    void EnterCategory(Family family);
    /// Tries on the next or the previous item of the family.
    void Browse(Family family, int step);
    void BrowsePendants(int step);
    /// Wears what is tried on, and goes back to the main screen.
    void Wear();
    void BuyShown(Family family);
    void RefreshPrice(Family family);
    void ShowUseOrBuy(Family family);
    /// Offers the coat tried on in the store too, at its price there, while it is not owned.
    void CheckIAPCat();
    /// Puts what is tried on onto the cat, less what the open category hides.
    void ShowLook();
    void CommitShown();
    void BackFromWardrobe();
    /// Takes away the notice that the coins are too few.
    void HideTooDear();
    /// How many items of the family the cat type has, nothing included.
    int Count(Family family) const;
    bool HasChoice(Family family) const;
    int& ShownIndex(Family family);
    Item Shown(Family family);
    void Zoom(bool in);
    void PlaySound(MenuSound sound);

    static void DescribeCatHouse(Type<mainmenu>& type);
    void BrowseHouses(int step);
    void ShowHouse();
    void HideEverySlot();
    /// Hides a marker of something new for good.
    void Dismiss(slot::Slot marker);
    MenuCamera& FlyingCamera() const;
    /// Moves the cat to a spot of the set, doing that.
    void SendCat(const Ref<Object>& spot, std::string_view state);

    /// Buttons: the menu's buttons and panels, by `Slot`. One that the scene lacks is passed over.
    std::array<Ref<Object>, slot::kCount> tlacitka;
    /// Windows, by `Window`.
    std::array<Ref<Object>, kWindowCount> okno;
    /// Particles: the motes in the sunlight.
    Ref<Object> partikly;
    /// Rewards: the buttons of the daily and the hourly reward.
    Ref<Object> rewardy;
    Ref<Label> coinLabel;
    int coinsHeldBack = 0;
    /// Cat's animator: that of the avatar on show.
    Ref<Animator> kockaAnimator;
    OptionsScreen optionsScreen;
    MapScreen map;
    WardrobeScreen wardrobe;
    CatHouseScreen house;
    bool showLang = false;
};

}
