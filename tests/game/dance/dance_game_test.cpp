/*
 * Plays the dance game by what the screen shows. Catch waits for a symbol to reach the beat line
 * and taps the answer with the same picture, while Fumble presses a wrong key on purpose. With
 * these two the tests dance whole songs, lose them, and compare score, multiplier, stars and coins
 * at the end. Other tests look at the way in and out of the club, the layout on several screens,
 * and the final screen on its own.
 */
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/dance/final_screen_controller.h"
#include "game/dance/music_controller.h"
#include "game/dance/song_button.h"
#include "game/dance/ui_row_controller.h"
#include "game/dance/ui_symbols_generator.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::Contains;

// Serves as the limit for waits, and in the test of doing nothing as the time to play on, so that
// a late result would still be seen.
constexpr float kLongestVisit = 100;

/// A player who knows only what is on the screen.
class DanceGame : public TestGame {
protected:
    DanceGame() {
        EnterLevel(kDanceScene);
        driver->Play(1.5f);
    }

    static int Coins() { return Use<Store>().GetInt(keys::kCoins); }
    static std::string Text(std::string_view target) { return FirstActive(target).Get<Label>()->text; }
    // Each shown star adds one, so the sum runs from 0 to 3.
    static int Stars() { return IsShown("First/Star") + IsShown("Second/Star") + IsShown("Third/Star"); }
    static float HeightOf(const Component& shown) { return shown.Get<Widget>()->ScreenRect().Center().y; }

    /// The highest symbol, once it has come up to the line.
    static const Image* DueSymbol() {
        if (!IsShown("BeatLine")) return nullptr;
        const Image* due = nullptr;
        float height = HeightOf(*FirstActive("BeatLine").Get<Image>());
        for (const auto* row : FirstActive("Rows").GetAllInChildren<UIRowController>()) {
            // A row can be without an active symbol, and then it is skipped.
            const Image* symbol = row->GetActiveImage();
            if (!symbol || HeightOf(*symbol) < height) continue;
            due = symbol;
            height = HeightOf(*symbol);
        }
        return due;
    }

    /// Waits for a symbol and taps the button with the same picture. False once the dance is over.
    bool Catch() {
        // The end of the dance also ends the wait. No symbol is due then, and the false returned
        // below stops the callers' loops.
        driver->PlayUntil([] { return DueSymbol() || IsShown("Result") || IsShown("GameOver"); }, kLongestVisit);
        const Image* symbol = DueSymbol();
        if (!symbol) return false;
        for (const Image* picture : FirstActive("Answers").GetAllInChildren<Image>()) {
            if (picture->sprite == symbol->sprite) driver->TapAt(picture->Get<Widget>()->ScreenRect().Center());
        }
        // Waits until the caught symbol is gone. Otherwise the next call would find it still above
        // the line and answer it a second time.
        driver->PlayUntil([&] { return !symbol->Owner().IsActive(); }, 1);
        return true;
    }

    /// Presses a key that is not the one for the highest symbol.
    void Fumble() {
        // The left key answers symbol 0, so it is wrong for every other symbol, and for symbol 0
        // itself the right key is taken instead.
        driver->Press(FirstActive("Field").Get<UISymbolsGenerator>()->GetActualSymbolID() == 0 ? Key::Right
                                                                                               : Key::Left);
    }
};

// The parameter is the name of the song's button, which the test taps to start the dance.
class EverySong : public DanceGame, public testing::WithParamInterface<const char*> {};

TEST_P(EverySong, CatchingOnTheBeatEarnsThreeStarsAndTheScoreInCoins) {
    const int before = Coins();
    driver->Tap(GetParam());
    int catches = 0;
    while (Catch()) ++catches;
    ASSERT_TRUE(IsShown("Result"));
    driver->Play(4);

    const int score = ReadField("@SymbolsCatching", "score").As<int>();
    EXPECT_GT(catches, 40);
    // Without the multiplier a catch is worth one point, so a score of more than two per catch
    // shows that the multiplier has risen. For 50 catches the score must be over 100.
    EXPECT_GT(score, 2 * catches);
    EXPECT_EQ(Stars(), 3);
    EXPECT_EQ(Coins(), before + score);
    EXPECT_EQ(Text("CoinLine"), "+" + std::to_string(score));
}

INSTANTIATE_TEST_SUITE_P(Dance, EverySong,
                         testing::Values("PurrGroove", "DiscoWhiskers", "AlleyBreaks", "MidnightZoomies"));

TEST_F(DanceGame, TheClubLeadsToTheMenuAndTheMapLeadsBack) {
    driver->Tap("Leave");
    driver->Play(1);
    driver->Tap(">play");
    driver->Play(1);
    driver->Tap(">DancingClub");
    EXPECT_TRUE(driver->PlayUntil([] { return IsShown("SongList"); }, 10));
}

TEST_F(DanceGame, TheArrowKeysChooseASongAndThenAnswer) {
    // The keys walk down the list of songs and start one. Once the dance runs, the same arrows are
    // the answers.
    for (const Key key : {Key::Down, Key::Down, Key::Return}) driver->Press(key);
    ASSERT_TRUE(driver->PlayUntil([] { return DueSymbol() != nullptr; }, 20));
    const std::map<std::string_view, Key> keyOf{{"ui/dance/fish", Key::Left},
                                                {"ui/dance/heart", Key::Down},
                                                {"ui/dance/star", Key::Up},
                                                {"ui/dance/paw", Key::Right}};
    // An unknown picture makes at() throw, so a renamed sprite fails here and does not press some
    // default key.
    driver->Press(keyOf.at(DueSymbol()->sprite.Name()));
    EXPECT_TRUE(driver->PlayUntil([] { return Text("Score") == "1"; }, 2));
}

TEST_F(DanceGame, DoingNothingEndsTheGameWithoutCoins) {
    const int before = Coins();
    driver->Tap("PurrGroove");
    ASSERT_TRUE(driver->PlayUntil([] { return IsShown("GameOver"); }, 30));
    driver->Play(kLongestVisit);
    EXPECT_FALSE(IsShown("Result"));
    EXPECT_EQ(Coins(), before);

    // The volume is set low by hand to see that going back to the songs sets it to 0.1 again.
    Use<Audio>().listenerVolume = 0.05f;
    driver->Tap("GameOver/Frame/Choices/Again");
    driver->Play(1.5f);
    EXPECT_TRUE(IsShown("SongList"));
    EXPECT_FLOAT_EQ(Use<Audio>().listenerVolume, 0.1f);
}

TEST_F(DanceGame, TenCatchesRaiseTheMultiplierAndOnlyNineMissesInARowLose) {
    driver->Tap("PurrGroove");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Catch());
    ASSERT_TRUE(driver->PlayUntil([] { return Text("Multiplier") == "2X"; }, 1));
    // The first ten catches count one point each. The tenth raises the multiplier, which only
    // counts from the next catch on.
    EXPECT_EQ(Text("Score"), "10");
    EXPECT_THAT(VisibleTexts(), Contains("Nice!"));

    // Eight misses cost the multiplier but not the game. The catch after them starts the count of
    // misses again, so eight more are survived as well, and only the ninth in a row loses.
    for (int i = 0; i < 8; ++i) Fumble();
    EXPECT_EQ(Text("Multiplier"), "1X");
    ASSERT_TRUE(Catch());
    for (int i = 0; i < 8; ++i) Fumble();
    EXPECT_FALSE(IsShown("GameOver"));
    Fumble();
    EXPECT_TRUE(IsShown("GameOver"));
}

TEST_F(DanceGame, TheAnswersLieWithinThePanelOfTheRowsOnWideAndNarrowScreens) {
    // These are screens of 16:9, 4:3 and 20:9, and each needs a game started anew at that size.
    for (const Int2& size : {Int2{1280, 720}, Int2{1024, 768}, Int2{2400, 1080}}) {
        Restart({.size = size});
        EnterLevel(kDanceScene);
        driver->Play(1.5f);
        driver->Tap("PurrGroove");
        ASSERT_TRUE(driver->PlayUntil([] { return IsShown("Glass"); }, 10));
        const Rect panel = FirstActive("Glass").Get<Widget>()->ScreenRect();
        for (const char* answer : {"Answers/Fish", "Answers/Heart", "Answers/Star", "Answers/Paw"}) {
            const Rect button = FirstActive(answer).Get<Widget>()->ScreenRect();
            EXPECT_GE(button.min.x, panel.min.x) << answer << " at " << size.x << "x" << size.y;
            EXPECT_LE(button.Max().x, panel.Max().x) << answer << " at " << size.x << "x" << size.y;
            EXPECT_GE(button.min.y, panel.min.y) << answer << " at " << size.x << "x" << size.y;
        }
    }
}

TEST_F(DanceGame, StarsGoByTheShareCaught) {
    struct Case {
        int symbols, misses, stars;
    };
    // Three stars need more than 90 percent caught: 4 misses of 50 are 92 percent and give three,
    // 5 misses are exactly 90 and give two. With 20 misses, 60 percent, one star is left, and with
    // nothing caught none.
    for (const auto [symbols, misses, stars] : {Case{50, 4, 3}, {50, 5, 2}, {50, 20, 1}, {5, 5, 0}}) {
        // Loading the scene again gives each case a final screen that shows no stars from the one
        // before.
        driver->Load(kDanceScene);
        driver->Step(2);
        // The first argument is the score. It is 0 here, so the coin line reads "+0" however many
        // stars there are.
        FirstActive("@FinalScreenController").Get<FinalScreenController>()->Initialize(0, symbols, misses);
        driver->Play(4);
        EXPECT_EQ(Stars(), stars) << misses << " misses of " << symbols;
        EXPECT_EQ(Text("CoinLine"), "+0");
    }
}

TEST_F(DanceGame, ASongWithoutAClipIsLoggedAndLeavesTheListOpen) {
    // The spawned button is given no song, so the controller gets a click with nothing to play and
    // must not close the list.
    FirstActive("@MusicController").Get<MusicController>()->OnSongclick(*Spawn("SongButton: {}").Get<SongButton>());
    EXPECT_THAT(Errors(), Contains(testing::HasSubstr("no clip")));
    EXPECT_TRUE(IsShown("SongList"));
}

}
}
