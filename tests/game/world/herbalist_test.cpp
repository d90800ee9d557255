#include "engine/camera/motors.h"
#include "engine/scene/find.h"
#include "game/foundation/game_controller.h"
#include "game/quests/quest_manager.h"
#include "support/test_level.h"

namespace game {
namespace {

/// The herbalist's elixir on a bare floor, and a quest that wants it twice so that finding it cannot end the level.
class ElixirTest : public TestLevel {
protected:
    ElixirTest() {
        EnterBareLevel();
        Spawn("{QuestsMaker: {}, ActivityQuest: [{id: 1, InitMethod: FindElixir_GiantGrowth, goal: 2}]}");
        Spawn(R"({name: Elixir, position: [0, 0, 3], SphereCollider: {radius: 0.3, trigger: true},
                  QuestSeedTouch: {executeOnComplete: ., callback: FindElixir_GiantGrowth},
                  GiantGrowth: {bottle: Bottle, giantSize: 2, lasts: 5, swell: 1}, children: [{name: Bottle}]})");
        driver->Play(1.5f);
    }

    static Object& Mover() { return *Cat().Owner().Parent(); }
    static float Size() { return Cat().Owner().LocalScale().y; }
    static float Zoom() { return FindComponent<YawPitchMotor>()->zoom; }
    static int Found() { return GameController::Instance()->GetQuestManager()->GetQuests().at(0).score; }
};

TEST_F(ElixirTest, TheCatThatFindsItDrinksItGrowsToAGiantForAWhileAndShrinksBackToItsOwnSize) {
    ASSERT_NE(FindComponent<YawPitchMotor>(), nullptr);
    const float zoom = Zoom();
    EXPECT_FLOAT_EQ(Size(), 1);

    Mover().SetPosition({0, 0.01f, 3});
    driver->Play(0.2f);
    EXPECT_EQ(Found(), 1);
    EXPECT_EQ(FindObject("Bottle"), nullptr) << "it has been drunk";

    // It swells over a second after the first gulp, and the camera steps back by as much.
    driver->Play(1.5f);
    EXPECT_NEAR(Size(), 2, 1e-4f);
    EXPECT_NEAR(Zoom(), 2 * zoom, 1e-4f);

    // Going back to where it stood neither counts again nor makes it bigger still.
    Mover().SetPosition({0, 0.01f, 0});
    driver->Play(0.5f);
    Mover().SetPosition({0, 0.01f, 3});
    driver->Play(0.5f);
    EXPECT_EQ(Found(), 1);
    EXPECT_NEAR(Size(), 2, 1e-4f);

    driver->Play(5.5f);
    EXPECT_NEAR(Size(), 1, 1e-4f);
    EXPECT_NEAR(Zoom(), zoom, 1e-4f);
}

}
}
