/*
 * Plays the real levels from start to end by their route files. Each route is run with both
 * variants, and must complete the quests and end the level; the same levels are then left alone,
 * to show that nothing falls, sounds or scores by itself. A last test goes through the menus as a
 * new player, wins the first house, and restarts the game to see that coins, stars and
 * achievements were kept.
 */
#include "engine/audio/audio.h"
#include "game/achievements/achievements_manager.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/quests/quest_manager.h"
#include "game/world/breakables/falling_prop.h"
#include "game/world/water/floating_object.h"
#include "support/test_game.h"
#include "tools/routes/route.h"

namespace game {
namespace {

const std::filesystem::path kRoutes = "routes";
/// Long enough for every prop to have armed itself, and for anything that was left teetering to fall.
constexpr int kStillFrames = 600;

// Runs while the tests are being registered, outside any test. With the error code, a missing
// folder gives an empty list instead of throwing. The order of a directory is unspecified, so the
// names are sorted to keep the tests in a steady order.
std::vector<std::string> RoutedLevels() {
    std::vector<std::string> levels;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(kRoutes, ignored)) {
        levels.push_back(entry.path().stem().string());
    }
    std::ranges::sort(levels);
    return levels;
}

/// A level and a variant.
using Outing = std::tuple<std::string, std::string>;

class Route : public TestGame, public testing::WithParamInterface<Outing> {
protected:
    Route() : TestGame({.variant = std::get<1>(GetParam())}) {}
};

TEST_P(Route, CompletesEveryQuestAndEndsItsLevel) {
    const std::string& level = std::get<0>(GetParam());
    driver->Step();
    EnterLevel(level);
    PlayRoute(*driver, kRoutes / (level + ".route"));

    EXPECT_TRUE(ReadField("@kockaskript", "konec").As<bool>());
    for (const Quest& quest : GameController::Instance()->GetQuestManager()->GetQuests()) {
        EXPECT_TRUE(quest.isCompleted) << quest.name;
    }
}

TEST_P(Route, LiesStillAndQuietAndPaysNothingUntilTheCatDoesSomething) {
    const std::string& level = std::get<0>(GetParam());
    driver->Step();
    EnterLevel(level);
    driver->Step();
    // What floats may bob, as a toy in a bath does.
    auto props = FindComponents<Spadnutinazem>();
    // Done before the places are noted, since the final check pairs props and places by index.
    std::erase_if(props, [](const Spadnutinazem* prop) { return prop->Get<FloatingObject>() != nullptr; });
    std::vector<Vec3> places;
    for (const Spadnutinazem* prop : props) places.push_back(prop->Owner().Position());

    for (int frame = 0; frame < kStillFrames; ++frame) {
        driver->Step();
        // Looked at after every frame, as a short sound could come and go unseen between two rarer
        // looks. The assertion ends the test at the first such sound, rather than repeating it for
        // as long as it plays.
        for (const auto& voice : Use<Audio>().Voices()) {
            const std::string_view sound = voice->sound.Name();
            ASSERT_FALSE(sound.starts_with("sounds/impacts") || sound.starts_with("sounds/breaks")) << sound;
        }
    }
    // Only where a prop ends up counts: one that wobbles and comes back to within 0.01 passes.
    for (size_t index = 0; index < props.size(); ++index) {
        EXPECT_LT(glm::distance(props[index]->Owner().Position(), places[index]), 0.01f)
            << props[index]->Owner().Name();
    }
    EXPECT_EQ(ReadField("@kockaskript", "skore").As<int>(), 0);
}

/// A test's name: the level's, which may have a space ("Kancelare Novy"), and the variant's.
std::string OutingName(const testing::TestParamInfo<Outing>& info) {
    std::string name = std::get<0>(info.param) + "_" + std::get<1>(info.param);
    // GoogleTest takes only letters, digits and underscores in a name, so "Kancelare Novy" with
    // "cat" becomes "Kancelare_Novy_cat". Nothing but spaces is replaced, so a route's file name
    // may hold no other punctuation.
    std::ranges::replace(name, ' ', '_');
    return name;
}

// A new route file brings four tests without a change here: two tests, each with two variants.
INSTANTIATE_TEST_SUITE_P(Levels, Route,
                         testing::Combine(testing::ValuesIn(RoutedLevels()), testing::Values("cat", "dog")),
                         OutingName);

class NewPlayer : public TestGame {
protected:
    NewPlayer() : TestGame({.consent = std::nullopt}) {}

    // Waits up to 15 seconds for the scene, then plays 2 more whether or not it came, so a caller
    // taps only after that pause.
    bool Reaches(std::string_view scene) {
        const bool reached = driver->PlayUntil([&] { return ActiveSceneName() == scene; }, 15);
        driver->Play(2);
        return reached;
    }

    void Tap(std::string_view target) {
        driver->Tap(target);
        driver->Play(0.6f);
    }

    /// The tier and the count of every achievement.
    static std::map<std::string, std::pair<int, int>> Achievements() {
        // Holds plain numbers rather than references to the achievements, so a result taken before
        // a restart can be compared with one taken after it.
        std::map<std::string, std::pair<int, int>> all;
        for (const Achievement& one : AchievementsManager::Instance()->GetAchievements()) {
            all[one.ID()] = {one.GetData().level, one.GetData().score};
        }
        return all;
    }

    static int Coins() { return Use<Store>().GetInt(keys::kCoins); }
};

TEST_F(NewPlayer, WinsThreeStarsInTheFirstHouseAndFindsEverythingAfterARestart) {
    ASSERT_TRUE(Reaches(kMenuScene));
    // The first run asks about the ads, over the menu.
    Tap("Decline");
    const int pocketMoney = Coins();
    Tap(">play");
    Tap(kFirstLevel);
    ASSERT_TRUE(Reaches(kFirstLevel));
    PlayRoute(*driver, kRoutes / "dum1.route");
    driver->Play(5);

    const int score = ReadField("@kockaskript", "skore").As<int>();
    const int coins = Coins();
    const auto achievements = Achievements();
    EXPECT_GT(coins, pocketMoney + score) << "the level pays its score, and the vases' achievement pays on top";
    EXPECT_GE(achievements.at("DestroyVase").first, 1);
    EXPECT_EQ(achievements.at("LevelsChampion"), std::pair(0, 1));
    Tap(">tomenu");
    ASSERT_TRUE(Reaches(kMenuScene));

    Restart();
    ASSERT_TRUE(Reaches(kMenuScene));
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(VisibleTexts(), testing::Contains(std::to_string(coins)));
    EXPECT_EQ(Use<Store>().GetInt(keys::Stars(kFirstLevel)), 3);
    EXPECT_EQ(Achievements(), achievements);
}

}
}
