/*
 * Checks two props that answer to whatever enters their trigger: a stack that catches fire and a
 * well that throws the cat back out. Both fixtures build the prop from an inline description, and
 * the tests set it off by placing the cat's mover inside the trigger and letting a little time
 * pass. The fire is judged by how many flames can be found and by the quest's score, the well by
 * which return point the cat ends up at.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "game/quests/quest_manager.h"
#include "services/store/store.h"
#include "support/test_level.h"

namespace game {
namespace {

class WarehouseFireTest : public TestLevel {
protected:
    /// A storeroom that wants the fire twice, so that one visit cannot end the level, with five flames to light.
    void Begin(bool match = false) {
        EnterBareLevel();
        // Stored before anything spawns, so that the quest and the stack start up with it already
        // set.
        if (match) Use<Store>().SetInt("single", 0);
        Spawn("{QuestsMaker: {}, ActivityQuest: [{id: 1, InitMethod: BurnWarehouse, goal: 2}]}");
        Spawn(R"({name: Stack, BoxCollider: {size: 1, trigger: true}, horeni2: {ohne: [F1, F2, F3, F4, F5]},
                  children: [{name: F1, active: false}, {name: F2, active: false}, {name: F3, active: false},
                             {name: F4, active: false}, {name: F5, active: false}]})");
        driver->Play(1.1f);
    }

    void PutCat(Vec3 position) {
        Cat().Owner().Parent()->SetPosition(position);
        driver->Play(0.1f);
    }

    // Counts on FindObject passing over inactive objects: the flames exist from the start but are
    // not found until they are lit.
    static int Lit() {
        int lit = 0;
        for (const char* name : {"F1", "F2", "F3", "F4", "F5"}) lit += FindObject(name) ? 1 : 0;
        return lit;
    }
    static int Burnt() { return GameController::Instance()->GetQuestManager()->GetQuests().at(0).score; }
};

TEST_F(WarehouseFireTest, TheCatSetsItOffOnceAndItSpreadsEveryThreeSecondsThenDiesDown) {
    Begin();
    // In, out and in again. The quest's goal of 2 leaves room for a second count, so a score of 1
    // shows that the second visit added nothing.
    PutCat({0, 0.01f, 0});
    PutCat({0, 0.01f, -5});
    PutCat({0, 0.01f, 0});
    EXPECT_EQ(Burnt(), 1);

    // The cat came in 0.3 s ago: the first flame catches at 1 s, each next one 3 s after, and all go out at 43 s.
    std::vector<int> lit;
    // Counted from the first touch, these look at 0.9, 1.9, 4.9, 7.9, 10.9 and 13.9 s, while
    // flames catch at 1, 4, 7, 10 and 13 s. Each look but the first thus falls 0.9 s after a new
    // flame.
    for (float at : {0.6f, 1.0f, 3.0f, 3.0f, 3.0f, 3.0f}) {
        driver->Play(at);
        lit.push_back(Lit());
    }
    EXPECT_EQ(lit, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // Takes the clock from 13.9 to 42.7 s, just short of the end at 43 s; the next second passes
    // it.
    driver->Play(28.8f);
    EXPECT_EQ(Lit(), 5);
    driver->Play(1);
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(Burnt(), 1);
}

TEST_F(WarehouseFireTest, NeverStartsInAMatch) {
    Begin(true);
    PutCat({0, 0.01f, 0});
    // Longer than the 13 s that all five flames need outside a match.
    driver->Play(15);
    EXPECT_EQ(Lit(), 0);
}

// Drops the height, so that distances compare places on the ground however high a thing is above
// it.
Vec2 Flat(Vec3 at) {
    return {at.x, at.z};
}

class WellTest : public TestLevel {
protected:
    /// A well with three return points round it, far enough apart to tell which one the cat came back at.
    void SetUp() override {
        EnterBareLevel();
        Spawn(R"({name: Well, children: [
                  {name: Drop, position: [0, 0, 3], AudioSource: {takes: sounds/water/splash},
                   BoxCollider: {center: [0, .2, 0], size: [.5, .4, .5], trigger: true}, padani: {pozice: [B1, B2, B3]}},
                  {name: B1, position: [4, 0, 0]}, {name: B2, position: [-4, 0, 0]}, {name: B3, position: [0, 0, -4]}]})");
        driver->Play(0.2f);
    }

    static float FromNearestSpot(Vec3 at) {
        float nearest = kInfinity;
        for (const char* spot : {"B1", "B2", "B3"}) {
            nearest = std::min(nearest, glm::distance(Flat(at), Flat(FindObject(spot)->Position())));
        }
        return nearest;
    }
};

TEST_F(WellTest, ACatThatFallsInComesBackAtOneOfItsPointsWithASplashButAThingStaysDown) {
    Object& mover = *Cat().Owner().Parent();
    std::set<std::string> cameBackAt;
    for (int fall = 0; fall < 12; ++fall) {
        // The trigger reaches from the ground to 0.4 up and 0.25 to each side of the drop, so this
        // point is well inside it.
        mover.SetPosition({0, 0.05f, 3});
        driver->Play(0.1f);
        ASSERT_LT(FromNearestSpot(mover.Position()), 0.05f) << "fall " << fall;
        EXPECT_TRUE(FindObject("Drop")->Get<AudioSource>()->IsPlaying());
        for (const char* spot : {"B1", "B2", "B3"}) {
            if (glm::distance(Flat(mover.Position()), Flat(FindObject(spot)->Position())) < 0.05f)
                cameBackAt.insert(spot);
        }
    }
    EXPECT_EQ(cameBackAt.size(), 3u) << "each point is picked at random";

    // Starts above the trigger and falls through it. The nearest return point is 5 away, so a ball
    // still within 0.3 of the drop was not sent to one.
    Object& ball = Spawn("{name: Ball, position: [0, 0.6, 3], Body: {mass: 0.2}, SphereCollider: {radius: 0.08}}");
    driver->Play(1);
    EXPECT_LT(glm::distance(Flat(ball.Position()), Vec2(0, 3)), 0.3f);
}

}
}
