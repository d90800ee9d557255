/*
 * Runs movers and a following camera on objects spawned from short descriptions, without entering
 * a level. Each mover is driven by key events pushed into the input, and the camera is left to
 * settle before its position is read.
 */
#include "engine/input/input.h"
#include "support/test_game.h"

namespace game {
namespace {

using StandaloneTest = TestGame;

TEST_F(StandaloneTest, EachMoverGoesForwardsOnTheKeyAndStopsWithoutIt) {
    const char* movers[] = {
        "{CatMovementBasic: {}}", "{CharacterController: {}, children: [{MovementController: {kocka: .}}]}",
        "{CharacterController: {}, Animator: {}, MovementController1: {characterController: ., animator: .}}"};
    Spawn("InputContainer: {}");
    for (const char* mover : movers) {
        // Turned by 90 degrees about the vertical, forwards is along x, so z must stay near 0.
        Object& object = Spawn(mover, {.rotation = FromEuler({0, 90, 0})});
        Use<Input>().Push(KeyEvent{Key::W, true});
        driver->Step(90);
        Use<Input>().Push(KeyEvent{Key::W, false});
        // Two frames let the release take effect before the resting place is noted.
        driver->Step(2);
        const Vec3 reached = object.Position();
        EXPECT_GT(reached.x, 0.8f) << mover;
        EXPECT_NEAR(reached.z, 0, 1e-3) << mover;
        driver->Step(10);
        EXPECT_EQ(object.Position(), reached) << mover;
    }
}

TEST_F(StandaloneTest, TheFollowingCameraSwingsBehindItsTargetAndStopsAtAWall) {
    Object& set = Spawn(R"(children:
        - {name: Cat, rotation: [0, 90, 0]}
        - {name: Eye, CameraFollowTarget: {target: Cat, lineOfSightMask: [Default]}}
        - {position: [-0.9, 0, 0], BoxCollider: {size: [1, 5, 5]}})");
    driver->Step(150);
    // The wall is 1 thick around -0.9, so its near face is at -0.4, where the camera must stop.
    EXPECT_NEAR(set.Find("Eye")->Position().x, -0.4f, 0.01f);
    EXPECT_NEAR(set.Find("Eye")->Position().z, 0, 0.01f);
}

}
}
