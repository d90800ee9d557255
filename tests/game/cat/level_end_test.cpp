/*
 * Ends levels in different ways and checks what follows: coins, stars, the texts on the end
 * screen, the scene that its buttons open and the ads on the way. Most tests enter a bare level,
 * set the score directly and end it with F10 through Finish, then let time pass before they read
 * the screen or the store. The rest drive the cat's own methods to check rewards, the limits of
 * the integers and the countdown. Coins outlast a level, so the tests compare them with the amount
 * held on entering.
 */
#include <set>

#include "engine/ui/label.h"
#include "game/achievements/achievements_manager.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "support/test_level.h"

namespace game {
namespace {

class LevelEndTest : public TestLevel {
protected:
    // The score has to be set before the key is pressed, because ending the level pays it out.
    void Finish(int score) {
        Score() = score;
        driver->Press(Key::F10);
    }

    static int Coins() { return Use<Store>().GetInt(keys::kCoins); }
    static std::string TextOf(std::string_view object) { return Ref(FindObject(object))->Get<Label>()->ShownText(); }
};

TEST_F(LevelEndTest, TheScoreIsPaidAndDecidesTheStarsThatAreShownAndKept) {
    struct Case {
        int score;
        size_t shown;
        int kept;
    };
    // The values sit on both sides of each limit: 200 earns no star and 201 one, 300 one and 301
    // two, 400 two and 401 three. The order matters, since 301 comes after 401 to show that two
    // stars on the screen do not lower the three already kept.
    const Case cases[] = {{200, 0, 0}, {201, 1, 1}, {300, 1, 1}, {400, 2, 2}, {401, 3, 3}, {301, 2, 3}};
    // Past the first tier of the achievement, whose coins would be added.
    for (int i = 0; i < 3; ++i) AchievementsManager::Instance()->UpdateScore(AchievementData::kLevelsChampion);
    for (const auto& [score, shown, kept] : cases) {
        SCOPED_TRACE(score);
        EnterBareLevel();
        // Read again for each case, as the coins of the earlier cases are still there.
        const int before = Coins();
        Finish(score);
        driver->Play(3);
        EXPECT_EQ(Coins(), before + score);
        EXPECT_EQ(TextOf("CoinLine"), fmt::format("+{} coins", score));
        EXPECT_EQ(FindObjects("Star").size(), shown);
        EXPECT_EQ(FindObject("NoStar") != nullptr, shown == 0);
        EXPECT_EQ(Use<Store>().GetInt(keys::Stars("cellar")), kept);
    }
}

TEST_F(LevelEndTest, ALevelPaysOnceAndDoublesOnce) {
    EnterBareLevel();
    const int before = Coins();
    Finish(250);
    driver->Press(Key::C);
    // A second way of ending the level, which must not pay the 250 again.
    Cat().OnQuestsCompleted();
    EXPECT_EQ(Coins(), before + 250);
    Cat().doubleSkore();
    Cat().doubleSkore();
    // Doubling turns the score into 500 and pays it on top of the first 250, which makes 750. The
    // second call adds nothing.
    EXPECT_EQ(Coins(), before + 750);
    EXPECT_EQ(TextOf("CoinLine"), "+500 coins");
}

TEST_F(LevelEndTest, ALevelEndedInItsFirstFrameStaysEnded) {
    AddBareLevel("cellar");
    EnterLevel("cellar");
    const int before = Coins();
    // Before the cat has taken the controls that the end hides.
    driver->Press(Key::F10);
    driver->Step(5);
    EXPECT_TRUE(Cat().konec);
    // Nothing has been scored yet, so ending pays nothing.
    EXPECT_EQ(Coins(), before);
    // The search has to include inactive objects, or the hidden canvas would not be found.
    EXPECT_FALSE(Ref(FindObject("#TouchCanvas", Include::Inactive))->IsActive());
}

TEST_F(LevelEndTest, ScoreAndCoinsStopAtTheLargestInteger) {
    constexpr int kMost = std::numeric_limits<int>::max();
    EnterBareLevel();
    Score() = kMost - 1;
    // The score is one below the limit here, so a plain sum would overflow. Doubling it afterwards
    // would overflow again, and both must stop at the limit.
    Cat().odmena(kMost);
    Cat().ukazKonec();
    Cat().doubleSkore();
    EXPECT_EQ(Score(), kMost);
    EXPECT_EQ(Coins(), kMost);
}

TEST_F(LevelEndTest, ItsButtonsLeadOnAndBack) {
    AddBareLevel("cellar");
    AddBareLevel("attic");
    const std::array<std::string_view, 3> cases[] = {
        {"cellar", ">NextLevel", "attic"},
        {"attic", ">NextLevel", kMenuScene},
        {"cellar", ">tomenu", kMenuScene},
        {kLastLevel, ">NextLevel", kFirstLevel},
    };
    for (const auto& way : cases) {
        EnterBareLevel(std::string(way[0]));
        Finish(0);
        driver->Play(1.5f);
        driver->Tap(way[1]);
        // Waits for any other scene, so that a button leading to the wrong place fails on the next
        // line with the name of that place.
        driver->PlayUntil([&] { return ActiveSceneName() != way[0]; }, 20);
        EXPECT_EQ(ActiveSceneName(), way[2]);
        // Going on shows a full-screen ad at most once a minute, which the player closes.
        driver->Play(2.5f);
        if (FindObject("AdScreen")) driver->Tap("AdScreen/Close");
    }
}

TEST_F(LevelEndTest, EitherWayOutOfALevelAsksForAFullScreenAd) {
    for (const std::string_view way : {">tomenu", ">NextLevel"}) {
        SCOPED_TRACE(way);
        EnterBareLevel();
        Finish(0);
        driver->Play(1.5f);
        driver->Tap(way);
        EXPECT_TRUE(driver->PlayUntil([] { return IsShown("AdScreen"); }, 3));
        driver->Play(2.5f);
        driver->Tap("AdScreen/Close");
        // Full-screen ads come at most once a minute.
        driver->Play(61);
    }
}

TEST_F(LevelEndTest, RewardsCoverTheirRangesAndAreSmallerInTheMarket) {
    for (const auto& [level, least, most] : {std::tuple("cellar", 10, 29), {"market", 5, 14}}) {
        EnterBareLevel(level);
        std::set<int> paid;
        // If the 20 rewards from 10 to 29 are equally likely, 400 draws miss a given one about
        // once in a billion runs, so both ends can be expected exactly.
        for (int i = 0; i < 400; ++i) {
            // Starting from zero makes the score after the call equal to that one reward.
            Score() = 0;
            Cat().odmena(0);
            paid.insert(Score());
        }
        // A set is sorted, so its first and last elements are the least and the most that was
        // paid.
        EXPECT_EQ(std::pair(*paid.begin(), *paid.rbegin()), std::pair(least, most));
        EXPECT_EQ(TextOf("ScoreMeter/Score"), std::to_string(Score()));
    }
}

TEST_F(LevelEndTest, ATaggedThingPaysForTheCatsFirstTouchOnly) {
    EnterBareLevel();
    Object& thing = Spawn("{tag: ObjectZem, Body: {}, SphereCollider: {radius: 0.05}}");
    int paid = 0;
    for (int touch = 0; touch < 2; ++touch) {
        thing.SetPosition(Cat().Owner().Position() + Vec3(0, 0.4f, 0));
        driver->Play(1);
        // Keeps the score after the first touch, to compare with the score after the second.
        paid = touch == 0 ? Score() : paid;
    }
    EXPECT_GE(paid, 10);
    EXPECT_EQ(Score(), paid);
}

TEST_F(LevelEndTest, TheHolidayCountdownEndsTheLevel) {
    EnterBareLevel();
    Cat().StartCountdown();
    driver->Step();
    EXPECT_EQ(TextOf("TimeLeft"), "4:00");
    *Cat().FindField<float>("timer") = 66;
    // Half a second takes 66 down to about 65.5, shown as 1:05. That is why another 65 seconds do
    // not end the level, but one more does.
    driver->Play(0.5f);
    EXPECT_EQ(TextOf("TimeLeft"), "1:05");
    EXPECT_FALSE(driver->PlayUntil([] { return Cat().konec; }, 65));
    EXPECT_TRUE(driver->PlayUntil([] { return Cat().konec; }, 1));
}

}
}
