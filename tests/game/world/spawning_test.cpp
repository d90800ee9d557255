/*
 * Covers how things find room to appear and when they do so: the search for a free spot, a holder
 * that puts an item down, and a board that changes place on a timer. The search is called directly
 * with known furniture in the way, while the holder and the board are watched as the cat moves or
 * time passes.
 */
#include "game/world/spawning/spawn.h"
#include "game/world/spawning/spawn_item.h"
#include "support/test_level.h"

namespace game {
namespace {

class SpawningTest : public TestLevel {
protected:
    SpawningTest() { EnterBareLevel(); }

    static void Furniture(Vec3 at) {
        Spawn(fmt::format("{{position: [{}, {}, {}], BoxCollider: {{size: 0.2}}}}", at.x, at.y, at.z));
    }
};

TEST_F(SpawningTest, AFreeSpotIsTheFirstCornerClearOfFurnitureOrElseTheCentre) {
    // Written with its namespace, because plain Spawn is the helper that creates objects.
    const world::Spawn& finder = Spawn("{Spawn: {}}").Get<world::Spawn>()[0];
    const Vec3 center(0, 0.5f, 0);
    // The floor is all that the open corner touches.
    EXPECT_EQ(finder.GetEmptySpace(center, 1, 0.3f), Vec3(-0.5f, 0.5f, 0.5f));

    // Corners lie half the given size from the centre at its height. With three of them blocked,
    // only (0.5, 0.5, -0.5) is left.
    for (const Vec3& corner : {Vec3(-0.5f, 0.5f, 0.5f), Vec3(0.5f, 0.5f, 0.5f), Vec3(-0.5f, 0.5f, -0.5f)}) {
        Furniture(corner);
    }
    EXPECT_EQ(finder.GetEmptySpace(center, 1, 0.3f), Vec3(0.5f, 0.5f, -0.5f));

    // Walled in on every side up to beyond the seventh pass, 1.4 out and 0.6 up, it gives up.
    Spawn("{name: Crate, position: [0, 0.8, 0], BoxCollider: {size: [4, 1, 4]}}");
    // The crate spans 2 to each side and from 0.3 to 1.3 up, which takes in the heights from 0.5
    // to 1.1 that the passes try. The centre is inside it too, so getting the centre back does not
    // mean that there is room there.
    EXPECT_EQ(finder.GetEmptySpace(center, 1, 0.3f), center);
    EXPECT_FALSE(finder.IsEmptySpaceAt({1.4f, 1.1f, 1.4f}, 0.3f));
}

TEST_F(SpawningTest, AHolderPutsItsItemDownOnceForTheCatAndAgainForEachSeed) {
    Write("treats/fish.yaml", "name: Fish");
    Object& holder = Spawn(R"(
        position: [0, 0, 2]
        Spawn: {}
        SpawnItem: {itemPath: treats/fish}
        BoxCollider: {size: 0.3, trigger: true})");
    const auto fish = [] { return FindObjects("Fish").size(); };
    Cat().Owner().Parent()->SetPosition({0, 0, 2});
    driver->Play(0.5f);
    EXPECT_EQ(fish(), 1u);
    // The same first corner as in the search above, half a metre from the holder at z = 2.
    EXPECT_EQ(FindObject("Fish")->Position(), Vec3(-0.5f, 0.2f, 2.5f));
    Cat().Owner().Parent()->SetPosition({0, 0, -2});
    driver->Play(0.5f);
    Cat().Owner().Parent()->SetPosition({0, 0, 2});
    driver->Play(0.5f);
    EXPECT_EQ(fish(), 1u);
    // Called directly, it is not held to the once that limits the cat's touch, and the item is
    // there without a step.
    holder.Get<IExecutable>()->Execute();
    EXPECT_EQ(fish(), 2u);
}

TEST_F(SpawningTest, AControllerWithoutHoldersSaysSoAndTheSecretBoardMovesTillItIsSwitchedOff) {
    Spawn("{name: Lonely, SpawnItemController: {itemPath: treats/fish}}");
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Lonely is not set!")));

    Object& board = Spawn(R"(
        name: Board
        Spawn_tajnySkate: {body: [A, B, C, D]}
        children:
          - {name: Places, children: [{name: A, position: [5, 0, 0]}, {name: B, position: [6, 0, 0]},
                                      {name: C, position: [7, 0, 0]}, {name: D, position: [8, 0, 0]}]})");
    const Ref<Object> places(board.Find("Places"));
    // Left as children of the board, the places would shift along with it whenever it moved.
    places->SetParent(nullptr);
    driver->Play(14);
    EXPECT_EQ(board.LocalPosition(), Vec3(0));
    driver->Play(1.1f);
    EXPECT_GE(board.LocalPosition().x, 5);
    world::Spawn_tajnySkate::vypnuto = true;
    const Vec3 last = board.LocalPosition();
    // Over twice the wait of about 15 s before the first move, so a board still switched on would
    // have had time to move again.
    driver->Play(31);
    EXPECT_EQ(board.LocalPosition(), last);
    // The flag is static and outlives this test, so it has to be put back for later ones in the
    // same process.
    world::Spawn_tajnySkate::vypnuto = false;
}

}
}
