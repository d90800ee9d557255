/*
 * Watches the dancers and the camera from outside while a song runs: the names of their animation
 * states and the camera's position are sampled into sets, whose sizes show how much variety there
 * was. A table test covers the choice of rhythm by the number of symbols shown, and the last test
 * spawns a small floor of its own to see what happens when places run out.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/cat/avatar/skin_controller.h"
#include "game/dance/dancer.h"
#include "game/dance/player_dancer.h"
#include "game/dance/song_button.h"
#include "game/foundation/save_keys.h"
#include "support/test_game.h"

namespace game {
namespace {

class Dancers : public TestGame {
protected:
    static std::string MoveOf(Object* dancer) { return std::string(dancer->Get<Animator>()->CurrentState().name); }
};

TEST(Rhytm, FollowsHowBusyTheFieldIs) {
    for (const auto& [shown, rhytm] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {6, 3}}) {
        EXPECT_EQ(static_cast<int>(RhytmFor(shown, false)), rhytm) << shown;
        // With the second argument true the rhythm is 4 as soon as a single symbol is shown, but
        // an empty field still gives 0.
        EXPECT_EQ(static_cast<int>(RhytmFor(shown, true)), shown > 0 ? 4 : 0) << shown;
    }
}

TEST_F(Dancers, DanceAndAreFilmedUntilTheGameIsLost) {
    // The skin has to be in the save before the scene loads, since the cat is dressed from it.
    Use<Store>().SetInt(keys::kSkin, 3);
    EnterLevel("DancingClub");
    driver->Step(90);
    Object* cat = FindObject("PlayerCat");
    Object* guest = FindObject("Guest");
    Object* camera = FindObject("@DanceCamera");
    const SkinController& skin = *cat->Get<SkinController>();
    EXPECT_EQ(skin.GetSkinnedMeshRenderer().material.texture.Name(), skin.noveTextury[3].Name());

    FindComponent<SongButton>()->Click();
    std::set<std::string> catMoves, guestMoves;
    std::set<float> viewpoints;
    // Nobody answers the symbols, so the game is lost by itself. The loop looks at every tenth
    // frame and gives up after 1800 frames.
    for (int frame = 0; frame < 30 * 60 && !FindObject("GameOver"); frame += 10) {
        driver->Step(10);
        catMoves.insert(MoveOf(cat));
        guestMoves.insert(MoveOf(guest));
        viewpoints.insert(camera->Position().x);
    }
    EXPECT_GE(catMoves.size(), 4u);
    EXPECT_GE(guestMoves.size(), 4u);
    EXPECT_GE(viewpoints.size(), 2u);

    const Vec3 lastView = camera->Position();
    // Another 600 frames are enough for a move or a change of camera to show, if any were still to
    // come.
    driver->Step(10 * 60);
    EXPECT_EQ(MoveOf(cat), "Idle");
    EXPECT_EQ(MoveOf(guest), "Idle");
    EXPECT_EQ(camera->Position(), lastView);
}

TEST_F(Dancers, OneWithNoPlaceIsReportedAndStaysAway) {
    // Two dancers share two positions, but Shut is inactive and does not count, so there is a
    // place only for the first.
    Object& floor = Spawn(R"(
        PositionsController: {positions: [Open, Shut]}
        children:
          - {name: Open, position: [1, 0, 2]}
          - {name: Shut, active: false}
          - {name: First, Dancer: {positionsController: ..}}
          - {name: Second, Dancer: {positionsController: ..}})");
    // A scene loaded during the step below would otherwise take the floor with it.
    floor.KeepAcrossLoads();
    floor.Find("First")->Get<Dancer>()->Check();
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("more dancers")));

    driver->Step();
    // The list still holds the one error, so the dancers do not report the missing place again
    // when they start.
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("more dancers")));
    EXPECT_EQ(floor.Find("First")->Position(), Vec3(1, 0, 2));
    EXPECT_FALSE(floor.Find("Second")->IsActive());
}

}
}
