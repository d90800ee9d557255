/*
 * Checks what appears on screen and when: panels that hide after a time, a camera dolly that stops
 * at a limit, and meshes that show only near the player. The tests spawn small objects from YAML,
 * step the game by frames and read back the result. The frame counts rest on sixty steps to the
 * second.
 */
#include "engine/camera/camera_controller.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_game.h"

namespace game {
namespace {

using DisplayTest = TestGame;

TEST_F(DisplayTest, ATimedPanelRunsAPausedGameAndPausesItAgain) {
    Use<Clock>().scale = 0;
    const Object& panel = Spawn("TimeHide: {Timed: 1}");
    // The limit of one second is bracketed: the panel is still up after 55 frames and gone after
    // 65, although the clock stood at zero when it was spawned.
    driver->Step(55);
    EXPECT_TRUE(panel.IsActive());
    driver->Step(10);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_LT(Time().scale, 0.001f);
}

TEST_F(DisplayTest, APanelShownAgainStaysForItsWholeTime) {
    Object& panel = Spawn("HideAfterActive: {time: 1}");
    driver->Step(40);
    panel.SetActive(false);
    panel.SetActive(true);
    // By now 80 frames have passed since the spawn, more than the 60 allowed, so the panel is up
    // only because showing it again restarted its count. After 30 more, 70 since then, it is gone.
    driver->Step(40);
    EXPECT_TRUE(panel.IsActive());
    driver->Step(30);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(DisplayTest, TheMarketsDollyComesNoCloserThanItsLimit) {
    Write("shelves.yaml", "objects: []");
    if (Use<Scenes>().BuildIndex("market") < 0) Use<Scenes>().AddToBuild("market", "shelves");
    driver->Load("market");
    const Object& rig = Spawn("{position: [0, 90, 0], children: [{position: [0, 0, -1], kamera: {}}]}");
    Spawn("{position: [0, 90, -0.7], BoxCollider: {size: 1}}");
    driver->Step(180);
    // The box reaches from z -1.2 to -0.2, so a dolly that went all the way to its near face would
    // end beyond -0.55.
    EXPECT_NEAR(rig.Child(0).LocalPosition().z, -0.55f, 0.005f);
}

// Under the follow rig the dolly hangs from the point that the rig circles, and reaches no further than the rig's arm.
TEST_F(DisplayTest, TheMarketsDollyBringsTheFollowCameraInAlongItsArm) {
    Write("shelves.yaml", "objects: []");
    if (Use<Scenes>().BuildIndex("market") < 0) Use<Scenes>().AddToBuild("market", "shelves");
    driver->Load("market");
    Object& pivot = Spawn("position: [0, 90, 0]");
    // The expected distance is the smaller of the arm and 0.6: an arm of 1.2 is drawn in to 0.6,
    // while one of 0.3 stays as it is.
    for (const auto& [arm, expected] : {std::pair{1.2f, 0.6f}, {0.3f, 0.3f}}) {
        SCOPED_TRACE(arm);
        const Object& rig = Spawn(fmt::format(
            "{{position: [0, 90, {}], CameraController: {{camera: Camera}}, children: [{{name: Camera, Camera: {{}}, "
            "kamera: {{}}}}]}}",
            -arm));
        rig.Get<CameraController>()->anchor = pivot;
        driver->Step(180);
        EXPECT_NEAR(rig.Child(0).Position().z, -expected, 0.005f);
    }
}

TEST_F(DisplayTest, MeshesShowOnlyWhileThePlayerIsNear) {
    const Object& zone = Spawn("{HideShowRender: {RendererOBject: .}, MeshRenderer: {}, BoxCollider: {trigger: true}}");
    Object& player = Spawn("{tag: Player, Body: {kinematic: true}, SphereCollider: {radius: 0.1}}");
    // Going out, in and out again covers both the entering and the leaving of the zone.
    for (const float x : {5.0f, 0.0f, 5.0f}) {
        player.SetPosition({x, 0, 0});
        driver->Step(4);
        EXPECT_EQ(zone.Get<MeshRenderer>()->IsEnabled(), x == 0);
    }
}

}
}
