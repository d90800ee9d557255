/*
 * Works the main menu as a player would, with keys, taps and drags: from the boot into a level,
 * through the options and languages, and over the pages of the level map. The helpers play 0.6
 * seconds after an action so that the screen has settled before it is read. What the menu shows
 * depends on the store, so tests write stars, memory or flags there and then call Open, which
 * loads the menu afresh. Restarts show which choices were saved.
 */
#include <set>

#include "game/menu/main_menu.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "game/foundation/scene_names.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class MainMenu : public TestGame {
protected:
    /// The boot scene writes its keys first.
    MainMenu() { driver->Step(); }

    void Open() {
        driver->Load("menu");
        driver->Play(0.6f);
    }

    void Tap(std::string_view target) {
        driver->Tap(target);
        driver->Play(0.6f);
    }

    void Press(Key key) {
        driver->Press(key);
        driver->Play(0.6f);
    }

    static int CountShown(std::string_view target) { return static_cast<int>(FindObjects(target).size()); }
};

TEST_F(MainMenu, KeysAloneLeadFromTheBootIntoTheFirstLevelAndTheCatSitsAgainAfterIt) {
    ASSERT_TRUE(driver->PlayUntil([] { return ActiveSceneName() == "menu"; }, 15));
    driver->Play(0.6f);
    Press(Key::Return); // Shows the focus.
    Press(Key::Return);
    EXPECT_THAT(VisibleTexts(), Contains("Home Sweet Home"));
    driver->Press(Key::Return);
    EXPECT_TRUE(IsShown("LoadingBar"));
    ASSERT_TRUE(driver->PlayUntil([] { return ActiveSceneName() == "dum1"; }, 10));
    driver->Play(0.5f);
    EXPECT_EQ(CountShown("#Player"), 1);

    Open();
    // The cat that came back from the level must not stand beside a second one made by the menu.
    ASSERT_EQ(CountShown("#Player"), 1);
    driver->Play(7);
    Animator& animator = *FindByTag("Player")->Get<Animator>();
    const std::array pastimes{"menu_wriggle", "menu_idle1", "menu_idle2", "menu_picks", "menu_massage", "menu_play"};
    // After 7 seconds of sitting, exactly one of the pastimes is switched on: they neither overlap
    // nor fail to start.
    EXPECT_EQ(std::ranges::count_if(pastimes, [&](const char* name) { return animator.GetBool(name); }), 1);
}

TEST_F(MainMenu, TheFirstQualitySuitsTheMemory) {
    const struct {
        int memory, level, textureLimit;
    } devices[] = {{399, 2, 2}, {400, 2, 1}, {600, 2, 0}, {1200, 3, 0}, {1700, 4, 0}, {2599, 4, 0}, {2600, 5, 0}};
    for (const auto& device : devices) {
        Use<Store>().SetInt("ram", device.memory);
        // Setting this back to 0 makes the menu choose the quality again. Without it, the choice
        // for the first device would stay for the others.
        Use<Store>().SetInt("first", 0);
        Open();
        EXPECT_EQ(Use<Renderer>().quality.level, device.level) << device.memory;
        EXPECT_EQ(Use<Renderer>().quality.textureLimit, device.textureLimit) << device.memory;
    }
}

TEST_F(MainMenu, OptionsActAtOnceAndOutlastARestart) {
    const auto expectHalves = [] {
        EXPECT_NEAR(Use<Audio>().listenerVolume, 0.5f, 0.02f);
        EXPECT_NEAR(FindByTag("MusicPlayer")->Get<AudioSource>()->volume, 0.5f, 0.02f);
        EXPECT_EQ(Use<Renderer>().quality.level, 3);
    };
    Open();
    Tap("OptionsButton");
    // A tap lands in the middle of a slider, which is half the volume, give or take 0.02, and
    // level 3 for the quality.
    for (const char* slider : {"Sound/Slider", "Music/Slider", "Quality/Slider"}) Tap(slider);
    expectHalves();
    Press(Key::Escape);
    EXPECT_FALSE(IsShown("OptionsWindow"));
    EXPECT_TRUE(IsShown(">play"));

    Restart();
    driver->Step();
    Open();
    expectHalves();
}

TEST_F(MainMenu, ADragTurnsTheCatUnlessItBeginsOnAControl) {
    Open();
    const auto turnsFrom = [&](Vec2 start) {
        const Vec3 before = FindByTag("Player")->Forward();
        // The finger goes down, moves 300 to the left and is lifted there. Two frames after each
        // event let the cat follow before its direction is compared.
        for (const auto& [phase, x] :
             {std::pair(TouchPhase::Down, 0), {TouchPhase::Move, -300}, {TouchPhase::Up, -300}}) {
            driver->Push(TouchEvent{0, phase, start + Vec2(x, 0)});
            driver->Step(2);
        }
        return glm::distance(before, FindByTag("Player")->Forward()) > 0.1f;
    };
    EXPECT_TRUE(turnsFrom({640, 300}));
    EXPECT_FALSE(turnsFrom(PressPoint(">play")));
}

TEST_F(MainMenu, TheDeviceChoosesTheLanguageOnlyOnce) {
    Restart({.language = "de"});
    driver->Step();
    Open();
    // German is number 7 in the store, chosen from the device's language at the first opening.
    EXPECT_EQ(Use<Store>().GetInt("language"), 7);
    EXPECT_THAT(VisibleTexts(), Contains("Spielen"));
    Tap(">showLanguages");
    Tap(">USA");
    EXPECT_THAT(VisibleTexts(), Contains("Play"));

    // The device still says German, but the language picked by hand is in the save and wins.
    Restart({.language = "de"});
    driver->Step();
    Open();
    EXPECT_THAT(VisibleTexts(), Contains("Play"));
}

// The holiday has a button of its own, but it is still played in its turn, and it opens the level after it.
TEST_F(MainMenu, TheLevelAfterTheHolidayOpensOnceTheHolidayIsWon) {
    const Scenes& scenes = Use<Scenes>();
    for (int index = 0; index < scenes.BuildCount(); ++index) {
        const std::string level = scenes.NameAt(index);
        // One star wins a level, and the holiday alone is left without. Whatever is still locked
        // must therefore be waiting for the holiday.
        if (IsLevelScene(level) && level != kHolidayLevel) Use<Store>().SetInt("starsForLevel" + level, 1);
    }
    // The harbour town's card comes after it, on a later page of the map: the one lock of them all.
    Open();
    Tap(">play");
    // Turns pages until a lock comes into sight, five at most, so that a missing lock fails the
    // check below and does not loop for ever.
    for (int page = 0; page < 5 && CountShown("Card/Lock") == 0; ++page) Tap(">nextLevels");
    EXPECT_EQ(CountShown("Card/Lock"), 1);
    EXPECT_FALSE(IsShown("TundraSerieA_part3"));

    Use<Store>().SetInt(fmt::format("starsForLevel{}", kHolidayLevel), 1);
    Open();
    Tap(">play");
    int locks = 0;
    for (int page = 0; page < 5; ++page) {
        // Counted before the page is turned, so that the first page is included.
        locks += CountShown("Card/Lock");
        Tap(">nextLevels");
    }
    EXPECT_EQ(locks, 0);
}

TEST_F(MainMenu, EveryTitleOnAPageOfTheMapHasOneSizeThoughSomeAreLongerThanOthers) {
    Open();
    Tap(">play");
    const auto sizesShown = [] {
        std::set<float> sizes;
        for (Object* name : FindObjects("Name")) {
            // Other objects may be called Name as well, and those on the map are known by the Card
            // two levels above them.
            if (name->Parent()->Parent()->Name() == "Card") sizes.insert(Ref(name->Get<Label>())->FittedSize());
        }
        return sizes;
    };
    // The first page has short names and one that has to shrink.
    EXPECT_EQ(sizesShown().size(), 1);
    Tap(">nextLevels");
    EXPECT_EQ(sizesShown().size(), 1);
}

TEST_F(MainMenu, TheMapShowsTheBuildsLevelsWithTheirStarsAndLocks) {
    Scenes& scenes = Use<Scenes>();
    // Seven more levels under names of their own, made from the same scene file, give the map more
    // than one page.
    for (int level = 1; level <= 7; ++level) scenes.AddToBuild(fmt::format("extra{}", level), "scenes/dum1");
    Use<Store>().SetInt("starsForLeveldum1", 2);
    Open();
    Tap(">play");
    EXPECT_EQ(CountShown("Card/dum1/First/Won") + CountShown("Card/dum1/Second/Won"), 2);
    // Counted over the whole page, the stars won are still two, so no other card shows any.
    EXPECT_EQ(CountShown("Won"), 2);
    EXPECT_EQ(CountShown("Card/Lock"), 4);

    Tap(">nextLevels");
    EXPECT_FALSE(IsShown("dum1"));
    Tap(">back");
    Tap(">play");
    // The map opens again on its first page, not on the one that was left.
    EXPECT_TRUE(IsShown("dum1"));

    // The button asks for the level that it is named after, so a new name makes it ask for one
    // that does not exist. That must end in an error and leave the menu usable.
    FindObject("Card/dum1")->SetName("nowhere");
    Tap("nowhere");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("LoadLevel() could not find: nowhere")));
    EXPECT_TRUE(IsShown(">play"));
}

}
}
