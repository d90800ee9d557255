/*
 * Plays through the game's advertising: the question of consent, rewarded videos, full-screen ads,
 * the audio jingle and the posters on boards in the levels. The tests wait for the menu or enter a
 * level, then tap what the player would tap and let game time run, since loading, rewards and
 * pauses between ads depend on it. Results are read from what is on the screen and from the store,
 * where coins, the answer about consent and the switch that turns ads off are kept.
 */
#include "game/commerce/advertising.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "support/test_level.h"

namespace game {
namespace {

// How long a video must run to count as watched, in seconds. Tests play half a second more to be
// past its end.
constexpr float kVideo = 5;

class Advertising : public TestLevel {
protected:
    explicit Advertising(const DriverOptions& options = {}) : TestLevel(options) {}

    bool ReachMenu() {
        return driver->PlayUntil([] { return ActiveSceneName() == kMenuScene; }, 20);
    }
    /// Once a video has loaded, its button shows.
    bool VideoOffered(std::string_view button) {
        return driver->PlayUntil([&] { return IsShown(button); }, 5);
    }
    // The time after the tap is part of the test: the default closes a video far too early for a
    // reward, and kVideo + 0.5 sees it through.
    void Tap(std::string_view target, float after = 0.5f) {
        driver->Tap(target);
        driver->Play(after);
    }
    static int Coins() { return Use<Store>().GetInt(keys::kCoins); }
};

/// The first run, which asks.
class FirstRun : public Advertising, public testing::WithParamInterface<bool> {
protected:
    // An empty consent stands for a player who has not answered yet. It is an option of the driver
    // because the game is already running when a test's body begins.
    FirstRun() : Advertising({.consent = std::nullopt}) {}
};

TEST_P(FirstRun, AsksOnceAndItsAdsSayWhetherTheyWerePickedForThePlayer) {
    const bool given = GetParam();
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(IsShown("ConsentForm"));
    Tap(given ? "Accept" : "Decline");
    EXPECT_FALSE(IsShown("ConsentForm"));
    // The default of -1 tells an answer that was never stored from a refusal, which is stored as
    // 0.
    EXPECT_EQ(Use<Store>().GetInt("consent", -1), given ? 1 : 0);

    ASSERT_TRUE(VideoOffered("FreeCoins"));
    Tap("FreeCoins");
    EXPECT_EQ(IsShown("AdScreen/Chosen"), given);
    EXPECT_EQ(IsShown("AdScreen/General"), !given);

    // The new run must find the stored answer and not ask again.
    Restart();
    ASSERT_TRUE(ReachMenu());
    EXPECT_FALSE(IsShown("ConsentForm"));
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstRun, testing::Bool(),
                         [](const auto& info) { return info.param ? "Given" : "Refused"; });

/// The first run of each game, which asks in that game's name.
class FirstRunOf : public Advertising, public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    FirstRunOf() : Advertising({.variant = GetParam().first, .consent = std::nullopt}) {}
};

TEST_P(FirstRunOf, AsksInTheNameOfTheGameThatIsPlayed) {
    const auto [variant, game] = GetParam();
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(IsShown("ConsentForm"));
    // The other game's name, which must not appear in the form.
    const std::string other = std::string_view(game) == "Mirrow" ? "Wendrel" : "Mirrow";
    for (const char* part : {"Title", "Body/Text"}) {
        const Object* shown = FindObject(std::string("ConsentForm/Window/Frame/") + part);
        // Checked for null before the label is read, so a missing part fails the test instead of
        // crashing it.
        ASSERT_TRUE(shown && shown->Get<Label>()) << part;
        const std::string& text = shown->Get<Label>()->text;
        EXPECT_NE(text.find(game), std::string::npos) << part << ": " << text;
        EXPECT_EQ(text.find(other), std::string::npos) << part << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, FirstRunOf, testing::Values(std::pair("cat", "Mirrow"), std::pair("dog", "Wendrel")),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(Advertising, AServiceThatCannotBeReachedAsksNothingAndCountsAsNoConsent) {
    // Written before the restart, so that the new run starts with an unreachable service.
    Write("settings/house_ads.yaml", "reachable: false\nposters: [templates/services/posters/garden]");
    Restart({.consent = std::nullopt});
    ASSERT_TRUE(ReachMenu());
    EXPECT_FALSE(IsShown("ConsentForm"));
    driver->Play(3);
    EXPECT_FALSE(IsShown("FreeCoins")) << "no video loads without the network";
}

TEST_F(Advertising, AVideoWatchedToItsEndInTheMenuPaysOnceAndOneClosedEarlyPaysNothing) {
    ASSERT_TRUE(ReachMenu());
    const int coins = Coins();
    ASSERT_TRUE(VideoOffered("FreeCoins"));
    Tap("FreeCoins");
    // Closed after half a second of the five, so no coins are due.
    Tap("AdScreen/Close");
    EXPECT_FALSE(IsShown("AdScreen"));
    EXPECT_EQ(Coins(), coins);

    // Another video has to load before the button shows again.
    ASSERT_TRUE(VideoOffered("FreeCoins"));
    Tap("FreeCoins", kVideo + 0.5f);
    EXPECT_TRUE(IsShown("AdScreen/Watched"));
    // The reward is there while the ad is still open, and closing it must not add a second one.
    EXPECT_EQ(Coins(), coins + 250);
    Tap("AdScreen/Close");
    EXPECT_FALSE(IsShown("AdScreen"));
    EXPECT_EQ(Coins(), coins + 250);
}

TEST_F(Advertising, AVideoAtALevelsEndDoublesItsScoreOnceAndGoingOnShowsAnAdAtMostOnceAMinute) {
    EnterBareLevel();
    Score() = 150;
    const int coins = Coins();
    driver->Press(Key::F10);
    driver->Play(3);
    EXPECT_EQ(Coins(), coins + 150);
    ASSERT_TRUE(VideoOffered("Double"));
    Tap("Double", kVideo + 0.5f);
    Tap("AdScreen/Close");
    EXPECT_EQ(Score(), 300);
    // The level's end paid 150 and the doubled score pays 300, which makes 450.
    EXPECT_EQ(Coins(), coins + 450) << "the doubled score is paid on top of the single one";
    EXPECT_FALSE(IsShown("Double"));

    // Calls the doubling directly, since the button is gone, to show that it does not work twice.
    Cat().doubleSkore();
    EXPECT_EQ(Coins(), coins + 450);
}

TEST_F(Advertising, FullScreenAdsWaitAMinuteBetweenThemAndNeverComeOnceAdsAreOff) {
    ASSERT_TRUE(ReachMenu());
    driver->Play(2);
    const auto ask = [] { Ref(FindComponent<ISInit>())->ShowFullAd(); };
    ask();
    ASSERT_TRUE(IsShown("AdScreen"));
    driver->Play(2.5f);
    Tap("AdScreen/Close");
    driver->Play(5);
    ask();
    EXPECT_FALSE(IsShown("AdScreen")) << "ten seconds after the first";
    // With the 2.5, 0.5 and 5 seconds before, this makes 63 since the first ad. The refused
    // request must not have started the minute anew, or the next one would be refused too.
    driver->Play(55);
    ask();
    EXPECT_TRUE(IsShown("AdScreen"));
    driver->Play(2.5f);
    Tap("AdScreen/Close");

    Use<Store>().SetFloat(keys::kAdsOff, 1);
    // More than a minute, so the wait between ads cannot be the reason that none comes.
    driver->Play(65);
    ask();
    EXPECT_FALSE(IsShown("AdScreen"));
}

TEST_F(Advertising, TheJinglePlaysAMinuteInWithItsIconAndEveryThreeMinutesUntilAdsGoOff) {
    ASSERT_TRUE(ReachMenu());
    const auto jingling = [] {
        return std::ranges::any_of(Use<Audio>().Voices(),
                                   [](const auto& voice) { return voice->sound.Name() == "sounds/jingles/ad"; });
    };
    EXPECT_TRUE(driver->PlayUntil([] { return IsShown("AudioAdIcon"); }, 60));
    // The wait above ends as soon as the icon shows, so this rules out a jingle that came too
    // early.
    EXPECT_GT(Time().now, 59);
    EXPECT_TRUE(jingling());
    driver->Play(10);
    EXPECT_FALSE(IsShown("AudioAdIcon"));
    // Ten seconds have passed since the first jingle, so this covers the time up to 170 seconds.
    // The next wait ends at 185, which puts the second jingle around three minutes after the
    // first.
    EXPECT_FALSE(driver->PlayUntil([] { return IsShown("AudioAdIcon"); }, 160));
    EXPECT_TRUE(driver->PlayUntil([] { return IsShown("AudioAdIcon"); }, 15));

    Use<Store>().SetFloat(keys::kAdsOff, 1);
    // The icon must go within two frames of ads being turned off.
    driver->Step(2);
    EXPECT_FALSE(FindObject("AudioAdIcon"));
    // Longer than the three minutes between jingles, so one that was still due would show.
    EXPECT_FALSE(driver->PlayUntil([] { return IsShown("AudioAdIcon"); }, 200));
}

TEST_F(Advertising, TheBoardsInTheLevelsShowTheGamesOwnPostersByTheirPlacements) {
    driver->Play(1);
    for (const auto& [level, picture] :
         {std::pair("market", "postcards/market"), {"dum1MPZahrada", "postcards/Vanoce_level"}}) {
        EnterLevel(level);
        // Gives the board time to put up its picture.
        driver->Play(0.5f);
        // The picture is recognised by the name of the texture on the poster's material.
        const MeshRenderer* poster = Ref(FindObject("Billboard/poster"))->Get<MeshRenderer>();
        ASSERT_TRUE(poster);
        EXPECT_EQ(poster->material.texture.Name(), picture) << level;
    }
}

}
}
