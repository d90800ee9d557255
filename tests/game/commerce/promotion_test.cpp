/*
 * Drives the whole game to check the promotion that opens over the menu: which panel comes first,
 * when it changes, and what a tap or a close does. Start restarts the game and names the panel
 * that it finds. The turn and the panels already tapped carry over from one start to the next, so
 * the steps of the long test depend on their order.
 */
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "game/foundation/scene_names.h"
#include "support/test_game.h"
#include "tools/driver/targets.h"

namespace game {
namespace {

class Promotion : public TestGame {
protected:
    // Call it before Start, whose restart picks the settings up.
    void WithStoreIds() const {
        Write("settings/ads.yaml",
              "appKey: 7c0d3b94e\npromotionStoreIds: [com.example.dog, com.example.cat, "
              "com.example.dogplus]");
    }
    /// Starts the game again and tells which panel the promotion opens with, if any.
    std::string Start(const std::string& variant = "cat") {
        Restart({.variant = variant});
        driver->PlayUntil([] { return ActiveSceneName() == kMenuScene; }, 20);
        driver->Play(0.5f);
        return Shown();
    }
    static std::string Shown() {
        for (const char* panel : {"OtherPet", "CatPlus", "DogPlus"}) {
            if (IsShown(std::string("Promotion/") + panel)) return panel;
        }
        return "";
    }
};

TEST_F(Promotion, WithoutStoreIdsThereIsNone) {
    EXPECT_EQ(Start(), "");
    EXPECT_FALSE(FindObject("Promotion"));
}

TEST_F(Promotion, ThePanelsTakeTurnsWithinARunAndFromOneStartToTheNextAndATappedOneIsGoneForGood) {
    WithStoreIds();
    EXPECT_EQ(Start(), "OtherPet");
    EXPECT_FALSE(IsShown("MainScreen"));
    // Start has already played half a second, so this reaches 6.5 seconds, just under the seven
    // that a panel lasts. The wait after it allows until 8.5.
    driver->Play(6);
    EXPECT_EQ(Shown(), "OtherPet");
    EXPECT_TRUE(driver->PlayUntil([] { return Shown() == "CatPlus"; }, 2)) << "seven seconds a panel";
    driver->Press(Key::Escape);
    driver->Play(0.5f);
    EXPECT_EQ(Shown(), "DogPlus");

    // The next start goes on from there.
    EXPECT_EQ(Start(), "OtherPet");
    // Empties the log, so that the lines searched below come from the tap.
    driver->log.Take();
    driver->Tap("OtherPet/Card");
    const auto lines = driver->log.Take();
    EXPECT_TRUE(std::ranges::any_of(
        lines, [](const LogLine& line) { return line.text == "Opening market://details?id=com.example.dog"; }));
    driver->Play(1.2f);
    EXPECT_FALSE(FindObject("Promotion"));
    EXPECT_TRUE(IsShown("MainScreen"));

    // Four starts are more than the three panels, so the tapped one would have had its turn again
    // if it were still among them.
    for (int start = 0; start < 4; ++start) EXPECT_NE(Start(), "OtherPet");
    Use<Store>().SetInt("index", 7);
    EXPECT_EQ(Start(), "CatPlus") << "an index that is no panel's counts as the first, which was tapped";
    driver->Tap("CatPlus/Close");
    driver->Play(0.5f);
    EXPECT_FALSE(FindObject("Promotion")) << "the cross goes back to the menu";

    // The first panel was tapped above, and these two flags take out the other two, which leaves
    // none to open.
    Use<Store>().SetInt("vypnout1", 1);
    Use<Store>().SetInt("vypnout2", 1);
    EXPECT_EQ(Start(), "");
}

TEST_F(Promotion, TheFirstPanelOffersTheSameGameWithTheOtherPet) {
    WithStoreIds();
    // Each variant advertises its opposite, so the pitch has to change with the variant that is
    // started.
    for (const auto& [variant, pitch] : {std::pair{"cat", "Wendrel: all the same mischief, as a dog!"},
                                         std::pair{"dog", "Mirrow: all the same mischief, as a cat!"}}) {
        SCOPED_TRACE(variant);
        Use<Store>().SetInt("Update", 0);
        ASSERT_EQ(Start(variant), "OtherPet");
        EXPECT_EQ(Ref(Ref(FindObject("OtherPet/Card/Pitch"))->Get<Label>())->text, pitch);
    }
}

}
}
