/*
 * Checks the services that the rest of the game leans on: the values of a first run, the lasting
 * game controller, service lookup, timers, tweens, the object pool and random lists. The tests run
 * in a whole game and move it on through the driver, by frames or by loading scenes. Several
 * depend on what happened before, such as a lookup that failed earlier or a save kept over a
 * restart.
 */
#include "engine/scene/scenes.h"
#include "game/foundation/duration_timer.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/pool.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/service_locator.h"
#include "game/foundation/tween.h"
#include "game/foundation/utilities.h"
#include "support/test_level.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
class Foundation : public TestGame {
protected:
    Foundation() : TestGame({.consent = std::nullopt}) {}
};

TEST_F(Foundation, AFreshSaveGetsTheFirstRunValuesAndAnOldOneOnlyWhatItLacks) {
    const StoreValues expected{{"coins", 100},  {"SetMusic", 0.8f}, {"0", 1},        {"1", 1},        {"14", 0},
                               {"cepice1", 1},  {"cepice17", 0},    {"brejle34", 0}, {"domecek0", 0}, {"typKocky", 1},
                               {"catName", ""}, {"langOkno", 1},    {"clothes0", 1}};
    EXPECT_THAT(Use<Store>().All(), testing::IsSupersetOf(expected));
    EXPECT_EQ(Use<Store>().All().size(), 173u);

    // Coins stand for a key that is present and must keep its 7, flags0 for one that is gone and
    // must come back as 1 at the restart.
    Use<Store>().SetInt("coins", 7);
    Use<Store>().Delete("brejle");
    Use<Store>().Delete("flags0");
    Restart();
    EXPECT_EQ(Use<Store>().GetInt("coins"), 7);
    EXPECT_EQ(Use<Store>().GetInt("flags0"), 1);
}

TEST_F(Foundation, CoinsStopAtTheLargestInteger) {
    // A fresh save already holds 100 coins, so this sum would pass the largest int by 100 if it
    // were not held there.
    AddToKey(keys::kCoins, std::numeric_limits<int>::max());
    EXPECT_EQ(Use<Store>().GetInt("coins"), std::numeric_limits<int>::max());
}

TEST_F(Foundation, TheFirstControllerOutlastsAReloadOfTheBootScene) {
    const GameController* first = GameController::Instance();
    driver->Load("menu");
    driver->Load("LoadingStart");
    // The boot scene is loaded a second time, and comparing the pointer shows that the controller
    // left is the first one and not a newcomer.
    EXPECT_THAT(FindComponents<GameController>(), ElementsAre(first));
    EXPECT_FALSE(first->IsLevel());
}

using SceneFlow = TestLevel;

TEST_F(SceneFlow, ALevelKeepsItsCatUnderAShopUntilTheMenuTakesItAndTheClubIsPlayedInToo) {
    EnterBareLevel();
    GameController& game = *GameController::Instance();
    Object& cat = game.player->Owner().Root();
    Write("nook.yaml", "objects: [{name: Counter}]");
    Use<Scenes>().AddToBuild("nook", "nook");
    Use<Scenes>().LoadAsync("nook", LoadMode::Additive);
    // The additive load takes frames to finish. Two loaded scenes mean that the shop lies over the
    // level, which must still count as a level with its player.
    ASSERT_TRUE(driver->PlayUntil([] { return Use<Scenes>().Loaded().size() == 2; }, 5));
    EXPECT_TRUE(game.IsLevel() && game.player);

    // Kept across loads and asleep, the cat can only go because the controller takes it.
    cat.KeepAcrossLoads();
    cat.SetActive(false);
    driver->Load("menu");
    driver->Step();
    EXPECT_FALSE(game.IsLevel() || game.player);

    driver->Load("DancingClub");
    EXPECT_TRUE(game.IsLevel());
    EXPECT_FALSE(game.CanPlayDefaultMusic("DancingClub"));
    // The scene name is compared with its case, so the lower-case spelling is not taken for the
    // club.
    EXPECT_TRUE(game.CanPlayDefaultMusic("dancingclub"));
    EXPECT_FALSE(game.GetQuestManager());
}

TEST_F(Foundation, AnUnlistedSceneStartsAtItsSpawnPointOrTheOrigin) {
    EXPECT_EQ(GameController::Instance()->GetPlayerInitPosition("attic"), Vec3(0));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("PlayerSpawn")));
    Spawn("{name: PlayerSpawn, position: [1, 2, 3]}");
    EXPECT_EQ(GameController::Instance()->GetPlayerInitPosition("attic"), Vec3(1, 2, 3));
}

TEST_F(Foundation, AMissingServiceIsRememberedUntilTheSceneChanges) {
    EXPECT_FALSE(ServiceLocator::Get<Tween>(false));
    // The tween now exists, but the failed lookup above is remembered, so the next one still finds
    // nothing. It is kept across loads to be there when the change of scene clears that memory.
    Spawn("Tween:").KeepAcrossLoads();
    EXPECT_FALSE(ServiceLocator::Get<Tween>());
    EXPECT_THAT(Errors(), ElementsAre("Service 'Tween' was not found."));
    driver->Load("menu");
    EXPECT_TRUE(ServiceLocator::Get<Tween>());
}

TEST_F(Foundation, TimersAndTweensFollowTheClock) {
    DurationTimer timer;
    EXPECT_FALSE(timer.Done() || timer.Running());
    timer.Run(0);
    // A timer of no length is complete at once, with a progress of 1.
    EXPECT_EQ(timer.GetProgress(), 1);

    Tween& tween = *Spawn("Tween:").Get<Tween>();
    tween.Play(10, 20, 0.99f);
    timer.Run(2);
    // Thirty frames are half a second. That is 0.5 / 2 = 0.25 of the timer and 0.5 / 0.99 of the
    // tween, which puts its value near 10 + 10 * 0.505 = 15.05.
    driver->Step(30);
    EXPECT_NEAR(timer.GetProgress(), 0.25f, 1e-4f);
    EXPECT_NEAR(tween.Value(), 15, 0.1f);
    driver->Step(30);
    // After sixty frames the 0.99 seconds are over and the value is exactly 20, yet the tween
    // still counts as running until the next frame.
    EXPECT_TRUE(tween.Value() == 20 && tween.IsTweening());
    driver->Step();
    EXPECT_FALSE(tween.IsTweening());
}

TEST_F(Foundation, APoolGrowsAndReusesWhatComesBack) {
    Object& owner = Spawn("{Pool: {itemPrefab: row}, children: [{name: row, active: false}]}");
    Pool& pool = *owner.Get<Pool>();
    pool.Initialize(1);
    Object& first = pool.GetItem();
    EXPECT_TRUE(pool.GetItem().IsActive());
    pool.ReturnItem(first);
    EXPECT_EQ(&pool.GetItem(), &first);
    // The three children are the inactive template row, the item made by Initialize and the one
    // added when the pool ran out. The third request reused the returned item.
    EXPECT_EQ(owner.ChildCount(), 3);
}

TEST_F(Foundation, RandomListsHoldEachValueOnce) {
    // The upper bound is left out: 2 to 7 has the five values 2 to 6. Asking for six gives an
    // empty list and an error.
    EXPECT_THAT(Utilities::GenerateRandom(5, 2, 7), testing::UnorderedElementsAre(2, 3, 4, 5, 6));
    EXPECT_TRUE(Utilities::GenerateRandom(6, 2, 7).empty());
    EXPECT_THAT(Errors(), ElementsAre("Range 2 to 7 (5 values), or count 6 is illegal"));
}

}
}
