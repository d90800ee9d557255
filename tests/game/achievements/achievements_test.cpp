/*
 * Follows achievements from a counted deed through tiers, coins and saved records to the rows of
 * the screen that lists them. Deeds go straight to the manager, and results are read from its
 * data, from the store or from the labels shown. Restart stands for closing and reopening the
 * game: what survives it must have come from the store. The screen tests go through the driver's
 * keys, taps and gamepad events instead.
 */
#include "engine/input/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/achievements/achievements_manager.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"
#include "support/test_level.h"

namespace game {
namespace {

class AchievementsTest : public TestLevel {
protected:
    static void Count(std::string_view deed, int times) {
        for (int i = 0; i < times; ++i) AchievementsManager::Instance()->OnQuest(deed);
    }

    // The search result is used unchecked, so the id has to be one the manager knows.
    static const AchievementData& Data(std::string_view id) {
        return std::ranges::find(AchievementsManager::Instance()->GetAchievements(), id, &Achievement::ID)->GetData();
    }

    static int Coins() { return Use<Store>().GetInt(keys::kCoins); }
    static std::string Text(Object& row, std::string_view part) { return Ref(row.Find(part))->Get<Label>()->text; }
};

TEST_F(AchievementsTest, EachTierPaysOnceAndIsRecordedWithItsCoins) {
    const int before = Coins();
    // The tiers ask for 1, 2 and 3 deeds and pay 10, 25 and 50. The coins therefore rise at the
    // first, third and sixth deed, and the last three deeds pay nothing more. The unknown deed in
    // each round must change nothing.
    for (const int paid : {10, 10, 35, 35, 35, 85, 85, 85, 85}) {
        Count("CloseUmbrella", 1);
        Count("NoSuchDeed", 1);
        EXPECT_EQ(Coins(), before + paid);
    }
    // The level stays at 2, the last tier, instead of running on to 3; being accomplished is
    // recorded separately.
    EXPECT_EQ(Use<Store>().GetString("CloseUmbrella"),
              R"({"id":"CloseUmbrella","score":0,"level":2,"isAccomplished":true})");
    // Ten of the 14 fill the first tier, which pays 100, and 4 are left over for the second. Both
    // numbers must be read back after the restart.
    Count("PopBaloon", 14);
    Restart();
    EXPECT_EQ(Data("PopBaloon").level, 1);
    EXPECT_EQ(Data("PopBaloon").score, 4);
    // An accomplished achievement stays so after the restart, so these deeds add nothing to the 85
    // it has paid.
    Count("CloseUmbrella", 3);
    EXPECT_EQ(Coins(), before + 85 + 100);
}

TEST_F(AchievementsTest, AnInvalidRecordCountsAsNone) {
    struct Case {
        const char* record;
        int score, level;
    };
    // Level 1 asks for 50, so 49 is the highest score it can hold and 50 spoils the record. Levels
    // run from 0 to 2. The huge level is 2^32 + 1, which would pass for 1 if it were cut to 32
    // bits. A wrong type in one field also discards the whole record, while a missing score merely
    // counts as 0.
    const Case cases[] = {{R"({"score":49,"level":1})", 49, 1},
                          {R"({"level":2})", 0, 2},
                          {R"({"score":50,"level":1})", 0, 0},
                          {R"({"score":-1,"level":1})", 0, 0},
                          {R"({"score":1,"level":3})", 0, 0},
                          {R"({"score":1,"level":4294967297})", 0, 0},
                          {R"({"score":"1","level":1})", 0, 0},
                          {R"({"score":1,"isAccomplished":7})", 0, 0},
                          {"[1]", 0, 0},
                          {"{", 0, 0}};
    for (const auto& [record, score, level] : cases) {
        SCOPED_TRACE(record);
        Use<Store>().SetString("PopBaloon", record);
        // A new achievement reads the store as it is built, so a record can be tried without
        // restarting the game.
        const Achievement loaded(Data("PopBaloon").config);
        EXPECT_EQ(loaded.GetData().score, score);
        EXPECT_EQ(loaded.GetData().level, level);
    }
}

TEST_F(AchievementsTest, WhatASaveOwnsIsCountedOnce) {
    Use<Store>().SetInt(keys::Owned(keys::kCostume, 99), 1);
    driver->Play(1.5f);
    // Taken as a copy, since the restart below replaces the manager whose data the helper refers
    // to.
    const AchievementData counted = Data(AchievementData::kEquipmentCollector);
    EXPECT_GE(counted.level, 1);
    const int coins = Coins();
    Restart();
    // Gives the count the same time to run again, so an unchanged score and purse mean that it was
    // not repeated.
    driver->Play(1.5f);
    EXPECT_EQ(Data(AchievementData::kEquipmentCollector).score, counted.score);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(AchievementsTest, ALevelCountsOnceHoweverOftenItIsEnded) {
    EnterBareLevel();
    Cat().ukazKonec();
    Cat().ukazKonec();
    EXPECT_EQ(Data(AchievementData::kLevelsChampion).score, 1);
}

TEST_F(AchievementsTest, TheScreenFollowsPlayAndClosesWithoutPausing) {
    EnterBareLevel();
    driver->Press(Key::Tab);
    driver->Play(0.5f);
    const std::vector<Object*> rows = FindObjects("@UIItem");
    ASSERT_EQ(rows.size(), 37u);

    Object& mice = *rows[2];
    // Five deeds finish the first tier and 4 count towards the next, which asks for 10. The open
    // row must follow at once, with its bar at 4 / 10 = 0.4.
    Count("CatchMice", 5 + 4);
    EXPECT_EQ(Text(mice, "Score"), "4/10");
    EXPECT_EQ(Text(mice, "Reward"), "200");
    EXPECT_EQ(Text(mice, "Description"), "Mice to catch: 10");
    EXPECT_FLOAT_EQ(mice.Find("Fill")->Get<Image>()->fillAmount, 0.4f);
    EXPECT_TRUE(mice.Find("First/Won")->Get<Image>()->IsEnabled());
    EXPECT_FALSE(mice.Find("Second/Won")->Get<Image>()->IsEnabled());
    // Six more complete the 10, and 30 fill the last tier. The row then stays at 30/30 instead of
    // going back to 0.
    Count("CatchMice", 6 + 30);
    EXPECT_EQ(Text(mice, "Score"), "30/30");
    EXPECT_TRUE(mice.Find("Third/Won")->Get<Image>()->IsEnabled());
    EXPECT_TRUE(mice.Find("Completed")->IsActive());

    const Vec3 standing = Cat().Owner().Position();
    driver->Press(Key::Down, 60);
    EXPECT_LT(glm::distance(Cat().Owner().Position(), standing), 0.01f) << "scrolling must not walk the cat";

    driver->Press(Key::Escape);
    EXPECT_FALSE(mice.IsActive());
    // Escape is also the key for pausing, so closing the screen must use it up.
    EXPECT_EQ(FindObject("PauseMenu"), nullptr);

    const PadControl stick = *ParsePadControl("rightstick");
    // Press and release are pushed in separate frames, so the stick is seen to go down. The same
    // row is active again afterwards, so the screen is reused and not rebuilt.
    driver->Push(PadEvent{stick, 1});
    driver->Step();
    driver->Push(PadEvent{stick, 0});
    driver->Play(0.5f);
    EXPECT_TRUE(mice.IsActive()) << "a gamepad opens it too";
}

TEST_F(AchievementsTest, InTheMenuTheButtonMakesWayForOtherScreensAndTheRowsFollowTheLanguage) {
    driver->Step();
    driver->Load("menu");
    driver->Play(1);
    driver->Tap(">showLanguages");
    // Inactive objects are not found by default, so a hidden button counts as absent here.
    EXPECT_EQ(FindObject("AchievementsButton"), nullptr);
    FindObject("@mainmenu")->Send("GER");
    driver->Play(1);
    driver->Tap("AchievementsButton");
    Object& champion = *FindObjects("@UIItem").at(0);
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguage(), "de");
    // The language was checked just before, so the row is compared with the German text and its
    // number filled in.
    EXPECT_EQ(Text(champion, "Description"), Localized(6002, 3));
    driver->Press(Key::Escape);
    EXPECT_FALSE(champion.IsActive());
}

}
}
