/*
 * Tries the small helpers that scenes are furnished with, in a running level: signs that turn to
 * the camera, a shop scene laid over another, and the developers' keys. Objects are spawned from
 * short descriptions, the driver lets time pass or presses keys, and the tests then look at the
 * objects, the loaded scenes, the store or the data folder.
 */
#include "engine/render/mesh_renderer.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/scene_prefabs.h"
#include "support/test_level.h"

namespace game {
namespace {

using SceneHelpersTest = TestLevel;

TEST_F(SceneHelpersTest, BillboardsFollowTheCamera) {
    EnterBareLevel();
    const Object& rig = *GameController::Instance()->GetScenePrefabs().GetCameraRig();
    const Object& sign = Spawn("{name: Sign, position: [1, 1, 1], Billboard: {}}");
    const Object& ahead = Spawn("{position: [3, 4, 9], MeshRenderer: {}, BillboardLaub: {}}");
    const Object& behind = Spawn("{position: [0, 0, -15], MeshRenderer: {}, BillboardLaub: {}}");
    driver->Play(2.5f);
    // The sign was spawned without a parent and has one now, yet its world position must still be
    // (1, 1, 1).
    ASSERT_NE(sign.Parent(), nullptr);
    EXPECT_LT(glm::distance(sign.Position(), Vec3(1)), 0.001f);
    EXPECT_LT(glm::distance(sign.Forward(), rig.Forward()), 0.01f);
    // Unlike the sign, which takes on the camera's own direction, this kind stays upright: its
    // forward has no height and points back along negative z.
    EXPECT_NEAR(ahead.Forward().y, 0, 0.001f);
    EXPECT_LT(ahead.Forward().z, -0.9f);
    EXPECT_TRUE(ahead.Get<MeshRenderer>()->IsEnabled());
    // What lies behind the camera has its renderer switched off, while the one ahead keeps it on.
    EXPECT_FALSE(behind.Get<MeshRenderer>()->IsEnabled());
}

TEST_F(SceneHelpersTest, TheCoinShopHidesWhatIsUnderItUntilEscape) {
    Write("shop.yaml", "objects: [{name: Counter}]");
    // A negative index means that the build has no such scene yet, and then the small file written
    // above takes its place.
    if (Use<Scenes>().BuildIndex(kCoinShopScene) < 0) Use<Scenes>().AddToBuild(std::string(kCoinShopScene), "shop");
    Use<Scenes>().AddToBuild("under", "under");
    Write("under.yaml", R"(objects:
        - {name: Under, AdditiveSceneHelper: {objects2Hide: [Buttons], RealShop: Shop},
           Loadscene: {LoadSceneName: CurrrencyShop, UnloadSceneName: CurrrencyShop},
           children: [{name: Buttons}, {name: Shop, active: false}]})");
    EnterLevel("under");
    FindObject("Under")->Send("LoadScene");
    ASSERT_TRUE(driver->PlayUntil([] { return Use<Scenes>().Loaded().size() == 2; }, 5));
    // A search without Include::Inactive passes over hidden objects, so null here means hidden and
    // not destroyed. Both are found again once Escape has unloaded the shop.
    EXPECT_EQ(FindObject("Under/Buttons"), nullptr);
    EXPECT_EQ(FindObject("AchievementsButton"), nullptr);
    driver->Press(Key::Escape);
    EXPECT_EQ(Use<Scenes>().Loaded().size(), 1u);
    EXPECT_NE(FindObject("Under/Buttons"), nullptr);
    EXPECT_NE(FindObject("AchievementsButton"), nullptr);
}

TEST_F(SceneHelpersTest, TheDevelopersKeysFillThePurseAndSaveTheScreen) {
    Spawn("{DevCheats: {}, screenshots: {}}");
    driver->Press(Key::C);
    EXPECT_EQ(Use<Store>().GetInt(keys::kCoins), 50000);
    driver->Press(Key::G);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "screen1.png"));
}

}
}
