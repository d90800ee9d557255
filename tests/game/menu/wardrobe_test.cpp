/*
 * Dresses the pet through the menu's own buttons and compares three things: what the save says is
 * selected, what the model shows, and what the coins have become. The Wardrobe fixture puts coins
 * in the Store before it loads the menu, and its long walk through the shop serves both the cat
 * and the dog. Shorter tests cover trying on, too few coins, the cat types and the cosy corner. At
 * the end a random player presses whatever can be pressed, and the same rules are checked after
 * every action.
 */
#include <fmt/ranges.h>

#include <deque>
#include <random>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/cat/avatar/costumes.h"
#include "game/cat/avatar/equipment.h"
#include "game/cat/avatar/skin_controller.h"
#include "game/cat/kockaskript.h"
#include "game/commerce/shop.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "support/test_game.h"

namespace game {
namespace {

/// The families that the cat wears, and the buttons that browse, buy and wear each.
struct Visit {
    Family family;
    std::string_view enter, right, buy, use;
};
// The costume stands last because wearing one sets the hat and the clothes back to 0.
// BuyEverythingAndPlay buys in this order and expects that state at the end.
constexpr Visit kVisits[] = {
    {Family::Skin, ">choose", ">right", ">buy", ">chooseCat"},
    {Family::Hat, ">choose2", ">right2", ">buyHat", ">chooseHat"},
    {Family::Glasses, ">choose3", ">right4", ">buyBrejle", ">chooseGlasses"},
    {Family::Flag, ">choose4", ">right5", ">buyFlags", ">chooseFlag"},
    {Family::Collar, ">choose5", ">right6", ">buyCollar", ">chooseCollar"},
    {Family::Pendant, ">choose6", ">right7", ">buyPendant", ">choosePendant"},
    {Family::Clothes, ">vyberObleceni", ">rightOblecek", ">buyClothes", ">chooseClothes"},
    {Family::Costume, ">ChooseCostumesCategory", ">RightCostume", ">BuyCostume", ">ChooseCostume"},
};

/// The whole of a flight of the camera, and a little more.
constexpr float kFlight = 5.3f;
/// The longest that a screen may leave nothing to press: the opening of a box, with all its prizes.
constexpr float kLongestShow = 25;

class Wardrobe : public TestGame {
protected:
    // The coins are saved before the menu loads. The default million is there so that no price
    // gets in the way; tests about money set their own sum.
    explicit Wardrobe(int coins = 1'000'000, const std::string& variant = "cat") : TestGame({.variant = variant}) {
        driver->Step();
        Use<Store>().SetInt(keys::kCoins, coins);
        driver->Load(kMenuScene);
        driver->Play(1.5f);
    }

    void Tap(std::string_view target, float wait = 0.4f) {
        driver->Tap(target);
        driver->Play(wait);
    }

    static bool IsRaining() { return FindTargets("ShowerWater").at(0)->IsActive(); }

    /// Whether the level's cat, or the menu's, shows that item of its family.
    static bool Shows(Object& model, Family family, int index) {
        Equipment& equipment = *model.Get<Equipment>();
        // Any family not named here ends up at the pendants, so Skin, Clothes and Costume must not
        // be asked for. An index past the end of the list throws at `at`.
        const Equipment::Items& items = family == Family::Hat       ? equipment.Hats()
                                        : family == Family::Glasses ? equipment.Glasses()
                                        : family == Family::Flag    ? equipment.flags
                                        : family == Family::Collar  ? equipment.collars
                                                                    : equipment.pendants;
        return items.at(index)->IsActive();
    }

    /// Buys and wears something of every family that the pet has, and a house, and then plays the first level.
    void BuyEverythingAndPlay() {
        std::map<Family, int> bought;
        for (const Visit& visit : kVisits) {
            SCOPED_TRACE(visit.enter);
            // Each round starts from the main screen. For the coats, `enter` is this same button,
            // so it is pressed twice.
            Tap(">choose");
            if (!IsShown(visit.enter)) {
                // The cat has nothing of this family to try on yet.
                Tap(">backShop");
                continue;
            }
            Tap(visit.enter, 1);
            // Items that are free or already owned offer no buy button, so this pages on to the
            // first one for sale. At 0.1 s a press, 80 presses are at most eight seconds of game
            // time.
            for (int press = 0; press < 80 && !IsShown(visit.buy); ++press) Tap(visit.right, 0.1f);
            ASSERT_TRUE(IsShown(visit.buy));
            const int coins = Coins();
            Tap(visit.buy);
            EXPECT_LT(Coins(), coins);
            ASSERT_TRUE(IsShown(visit.use)) << "what was bought can be worn at once";
            Tap(visit.use);
            EXPECT_TRUE(IsShown(">play")) << "wearing it goes back to the main screen";
            // The index is read back from the save once the item is worn, as the number of presses
            // need not match it.
            bought[visit.family] = Selected(visit.family).index;
            EXPECT_TRUE(Owns(Selected(visit.family)));
        }
        EXPECT_GE(bought.size(), 6u) << "coats, hats, glasses, flags, collars and pendants exist";

        // The camera's flight has to end before the next tap, since nothing can be pressed while
        // it lasts.
        Tap(">Kocicidum", kFlight);
        Tap(">buyHouse");
        EXPECT_TRUE(Owns({Family::House, 0}));
        Tap(">Kocicidumzpatky", kFlight);

        Tap(">play");
        Tap(kFirstLevel);
        ASSERT_TRUE(driver->PlayUntil([] { return ActiveSceneName() == kFirstLevel; }, 15));
        driver->Play(1);
        // What the save says is worn, which a costume may have stripped of a hat and clothes.
        Object& cat = GameController::Instance()->player->Owner();
        // An index of -1 stands for no costume, while a hat or clothes taken off have index 0.
        const bool inCostume = Selected(Family::Costume).index != -1;
        for (const auto& [family, index] : bought) {
            const bool strippedOff = inCostume && (family == Family::Hat || family == Family::Clothes);
            // If hat 3 was bought and then a costume, the save must say 0; without a costume it
            // must still say 3.
            EXPECT_EQ(Selected(family).index, strippedOff ? 0 : index) << Word(family);
            // Shows knows no list for these three. They are checked further down, by the body's
            // textures and the costume's outfit.
            if (family == Family::Skin || family == Family::Clothes || family == Family::Costume) continue;
            EXPECT_TRUE(Shows(cat, family, Selected(family).index)) << Word(family) << " " << index;
        }
        const SkinController& skin = *cat.Get<SkinController>();
        const Material& body = skin.GetSkinnedMeshRenderer().material;
        EXPECT_EQ(body.texture, skin.noveTextury.at(bought.at(Family::Skin)));
        if (const int costume = Selected(Family::Costume).index; costume != -1) {
            // One costume can have a different outfit for each type of cat, so the saved type
            // picks the one that must be active. A missing outfit counts as a failure.
            const Object* outfit = cat.Get<Costumes>()->costumes.at(costume).For(Use<Store>().GetInt(keys::kCatType));
            EXPECT_TRUE(outfit && outfit->IsActive());
        }
        // With a costume on, the clothes are at 0, and this check is passed over.
        if (const int clothes = Selected(Family::Clothes).index; clothes != 0) {
            EXPECT_EQ(body.blendTex1, skin.TexturyOblecky.at(clothes));
        }
    }
};

class DogWardrobe : public Wardrobe {
protected:
    DogWardrobe() : Wardrobe(1'000'000, "dog") {}
};

TEST_F(Wardrobe, BuysAndWearsAnItemOfEveryFamilyAndTakesThemIntoALevel) {
    BuyEverythingAndPlay();
}

TEST_F(DogWardrobe, BuysAndWearsAnItemOfEveryFamilyAndTakesThemIntoALevel) {
    BuyEverythingAndPlay();
}

TEST_F(Wardrobe, WhatIsOnlyTriedOnComesOffAndWhatIsBoughtStays) {
    EXPECT_TRUE(IsShown("WardrobeMarker"));
    Tap(">choose");
    Tap(">choose2", 1);
    Tap(">right2");
    Tap(">right2");
    // Two hats have been tried on by now, but the selection still names the one that was worn
    // before.
    const int hat = Selected(Family::Hat).index;
    EXPECT_TRUE(IsShown(">buyHat"));
    Object& cat = *FindByTag("Player");
    Tap(">backShop");
    EXPECT_EQ(Selected(Family::Hat).index, hat);
    EXPECT_TRUE(Shows(cat, Family::Hat, hat)) << "the hat that was tried on is taken off";
    EXPECT_FALSE(IsShown("WardrobeMarker")) << "what is new is marked until it has been seen";

    // The second group of hats starts cheap again.
    Tap(">choose");
    Tap(">choose2", 1);
    Tap(">NextHatGroup");
    EXPECT_TRUE(IsShown(">buyHat"));
    EXPECT_THAT(VisibleTexts(), testing::Contains("500"));
    EXPECT_THAT(VisibleTexts(), testing::Contains("GROUP: 2"));
    Tap(">backShop");

    // A collar for nothing, and the first for sale after it.
    Tap(">choose");
    Tap(">choose5", 1);
    Tap(">right6");
    EXPECT_TRUE(IsShown(">chooseCollar"));
    // The price of the next collar serves as the sign: no 600 may show beside the free one, and it
    // must show one step further on.
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("600")));
    Tap(">right6");
    EXPECT_TRUE(IsShown(">buyCollar"));
    EXPECT_THAT(VisibleTexts(), testing::Contains("600"));
    Tap(">left6");
    Tap(">chooseCollar");
    EXPECT_TRUE(Selected(Family::Collar).IsFreeCollar());
    EXPECT_TRUE(Shows(cat, Family::Collar, 1));
}

TEST_F(Wardrobe, TooFewCoinsChangeNothingButSayWhy) {
    // Set after the menu has loaded, so the purchase has to go by the sum in the Store at that
    // moment.
    Use<Store>().SetInt(keys::kCoins, 150);
    Tap(">choose");
    Tap(">right");
    Tap(">right");
    Tap(">buy");
    EXPECT_EQ(Coins(), 150);
    EXPECT_TRUE(IsShown("TooDear"));
    EXPECT_TRUE(IsShown(">buy"));
    Tap("TooDear/Close");
    EXPECT_FALSE(IsShown("TooDear"));
    Tap(">buy");
    Tap(">right");
    EXPECT_FALSE(IsShown("TooDear")) << "the notice is about the coat that was too dear";
}

TEST_F(Wardrobe, TheCatTypeChangesAndKeepsItsLook) {
    Tap(">choose");
    const Quat turned = FindByTag("Player")->Rotation();
    // The types go round from 1 through 2, 3 and 4 and back to 1. One more press after the loop
    // makes it 2, which is what the save must hold once the shop is left.
    for (const int type : {2, 3, 4, 1}) {
        Tap(">vyberKocky");
        EXPECT_EQ(ReadField("@mainmenu", "indexKocek").As<int>(), type);
        EXPECT_LT(glm::distance(glm::eulerAngles(FindByTag("Player")->Rotation()), glm::eulerAngles(turned)), 0.01f);
    }
    Tap(">vyberKocky");
    Tap(">backShop");
    EXPECT_EQ(Use<Store>().GetInt(keys::kCatType), 2);
}

TEST_F(Wardrobe, TheCosyCornerFliesThereAndBackAndTheShowerRunsOnce) {
    EXPECT_TRUE(IsShown("HouseMarker"));
    Tap(">Kocicidum");
    EXPECT_FALSE(IsShown(">PlayButton")) << "nothing can be pressed during the flight";
    driver->Play(kFlight);
    EXPECT_TRUE(IsShown(">buyHouse"));
    Tap(">FeedButton");
    Tap(">PlayButton");
    Tap(">WashButton", kFlight);
    Tap(">zapniVodu");
    EXPECT_TRUE(IsRaining());
    driver->Play(3);
    // This second press comes about 3.4 s after the first. By the check below some 6 s have gone
    // by, so water that stopped five seconds after the first press is off, while a count begun
    // again here would run until about 8.4 s.
    Tap(">zapniVodu");
    driver->Play(2.2f);
    EXPECT_FALSE(IsRaining()) << "the water stops five seconds after it was first turned on";

    // The first Escape flies from the shower to the corner, the second from there to the main
    // screen.
    driver->Press(Key::Escape);
    driver->Play(kFlight);
    EXPECT_TRUE(IsShown(">WashButton"));
    driver->Press(Key::Escape);
    driver->Play(kFlight);
    EXPECT_TRUE(IsShown(">play"));
    EXPECT_TRUE(IsShown(">Kocicidum"));
    EXPECT_FALSE(IsShown("HouseMarker"));
    EXPECT_TRUE(IsShown("WardrobeMarker"));
}

struct Control {
    std::string path;
    Vec2 point;
    /// On the rewards, the achievements or the loot boxes, whose controls would otherwise take most of the taps.
    bool aside = false;
};

/// Every control of the menu's screens that a finger could press now, less those that leave the menu or go online.
std::vector<Control> Pressable() {
    static const std::set<std::string, std::less<>> kLeaving{"exit",        "LoadLevel", "chrismas",
                                                             "DancingClub", "play2",     "play2OLd"};
    static const std::array kAside{"Menu/Rewards/", "AchievementsCanvas/", "Menu/LootBoxes/"};
    // The layout is brought up to date first, because the rectangles and the hit test below depend
    // on it.
    Use<Ui>().Arrange();
    std::vector<Control> controls;
    for (const Button* button : FindComponents<Button>()) {
        const Object& object = button->Owner();
        const Widget* widget = object.Get<Widget>();
        if (!widget || !widget->IsVisible() || kLeaving.contains(button->click.method)) continue;
        const std::string path = object.Path();
        const Vec2 point = widget->VisibleRect().Center();
        const Widget* top = Use<Ui>().WidgetAt(point);
        // A button counts only if a finger on the middle of its visible part would reach it. The
        // topmost widget there may be its own label, inside the button, or something that contains
        // the button; anything else covers it.
        if (top && (top->Owner().IsWithin(object) || object.IsWithin(top->Owner()))) {
            const bool aside = std::ranges::any_of(kAside, [&](const char* part) { return path.starts_with(part); });
            controls.push_back({path, point, aside});
        }
    }
    return controls;
}

/// A control at random, one on the screens aside only now and then while there are others.
const Control& Pick(const std::vector<Control>& controls, std::mt19937& random) {
    // `controls` must not be empty, or the remainder below would divide by zero. The result refers
    // into that list and is good only as long as the list is.
    std::vector<const Control*> chosen;
    const bool aside = random() % 100 < 15;
    for (const Control& control : controls) {
        if (control.aside == aside) chosen.push_back(&control);
    }
    // When the side that was drawn has no controls, any control will do, so a screen with only one
    // kind still gets its tap.
    return chosen.empty() ? controls[random() % controls.size()] : *chosen[random() % chosen.size()];
}

class RandomPlayer : public Wardrobe {
protected:
    RandomPlayer() : Wardrobe(20'000) {}
};

TEST_F(RandomPlayer, NeverLosesTheWayBackWearsWhatIsNotOwnedOrRunsOutOfCoins) {
    // A fixed seed with plain remainders gives the same draws on every run, so a failure can be
    // played again. The library's distributions may differ between implementations.
    std::mt19937 random(20261229);
    constexpr Family kWorn[] = {Family::Skin,   Family::Hat,     Family::Glasses, Family::Flag,
                                Family::Collar, Family::Pendant, Family::Clothes, Family::Costume};
    std::deque<std::string> lately;
    for (int action = 0; action < 3000; ++action) {
        SCOPED_TRACE(fmt::format("action {}, after {}", action, fmt::join(lately, ", ")));
        // Out of 100, rolls 0 to 5 press Escape, 6 to 8 press Backspace, and the other 91 tap a
        // control.
        const int roll = static_cast<int>(random() % 100);
        std::vector<Control> controls = Pressable();
        // A flight of the camera or the opening of a box leaves nothing to press for a while.
        for (float waited = 0; controls.empty() && waited < kLongestShow; waited += 0.5f) {
            driver->Play(0.5f);
            controls = Pressable();
        }
        ASSERT_FALSE(controls.empty()) << "the screen has no way on or back";
        // Only the last eight actions are kept, for the trace that a failed check prints.
        if (lately.size() == 8) lately.pop_front();
        if (roll < 6) {
            driver->Press(Key::Escape);
            lately.emplace_back("Escape");
        } else if (roll < 9) {
            driver->Press(Key::Backspace);
            lately.emplace_back("Backspace");
        } else {
            const Control& control = Pick(controls, random);
            driver->TapAt(control.point);
            lately.push_back(control.path);
        }
        // A tenth of a second is shorter than many of the menu's movements, so the next action
        // often falls in the middle of one.
        driver->Play(0.1f);

        ASSERT_EQ(ActiveSceneName(), kMenuScene);
        ASSERT_GE(Coins(), 0);
        // Trying on something that is not owned must leave the selection alone, whatever the order
        // of the taps.
        for (const Family family : kWorn) ASSERT_TRUE(Owns(Selected(family))) << Word(family);
        if (Selected(Family::Costume).index != -1) {
            ASSERT_EQ(Selected(Family::Hat).index, 0);
            ASSERT_EQ(Selected(Family::Clothes).index, 0);
        }
    }
}

}
}
