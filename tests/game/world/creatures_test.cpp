/*
 * Drives a mouse through its moods by moving the cat around it and letting the game clock run,
 * then reads back its position, its visibility and the state of its mind. The fixture builds a
 * floor the mouse can walk on before spawning it, and both tests use the same chase to bring it to
 * the point of cowering. Distances are measured flat, so height plays no part.
 */
#include "engine/navigation/mind.h"
#include "support/test_level.h"

namespace game {
namespace {

/// A mouse whose hole is 8 m in front of the cat, on a bare floor.
class MouseTest : public TestLevel {
protected:
    MouseTest() {
        EnterBareLevel();
        Spawn("{name: Floors, NavMeshSurface: {agentRadius: 0.035, agentHeight: 0.07, cellSize: 0.05}}");
        mouse = &Spawn("{template: templates/creatures/mouse, position: [0, 0, 3]}");
        driver->Play(1);
    }

    static void PutCat(Vec3 paws) { Cat().Owner().Parent()->SetPosition(paws); }
    float FromCat() const { return glm::distance(Flat(mouse->Position()), Flat(Cat().Owner().Position())); }
    bool IsShown() const { return mouse->Find("Model")->IsActive(); }
    Mind& MindOf() const { return *mouse->Get<Mind>(); }

    /// Sends it running until it gives up.
    void Chase() {
        PutCat({0, 0, 1});
        driver->Play(1.5f);
        for (int flight = 0; flight < 2; ++flight) {
            // Placed 0.4 m behind the mouse, the cat has to be outrun to more than 1 m within
            // three seconds. The wait after that lets the flight end first, so that the second
            // scare meets a mouse that has stopped fleeing.
            PutCat(mouse->Position() - kForward * 0.4f);
            EXPECT_TRUE(driver->PlayUntil([&] { return FromCat() > 1; }, 3)) << "flight " << flight;
            driver->PlayUntil([&] { return !MindOf().IsIn("Fleeing"); }, 3);
        }
    }

    static Vec3 Flat(Vec3 point) { return {point.x, 0, point.z}; }

    Object* mouse;
};

TEST_F(MouseTest, ItKeepsToItsHoleTillTheCatComesByRunsFromItAndCowersWhenChasedTwice) {
    driver->Play(3);
    EXPECT_EQ(Flat(mouse->Position()), Vec3(0, 0, 3));
    EXPECT_FALSE(IsShown());

    Chase();
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(MindOf().IsIn("Cowering"));
    // Beside the cat now, it only trembles, and then it is off again.
    PutCat(mouse->Position() - kForward * 0.3f);
    const Vec3 cowering = mouse->Position();
    driver->Play(3);
    EXPECT_LT(glm::distance(mouse->Position(), cowering), 0.02f);
    EXPECT_TRUE(driver->PlayUntil([&] { return FromCat() > 1; }, 6));
}

TEST_F(MouseTest, APounceCatchesACoweringMouse) {
    Chase();
    // The reference turns false once the mouse is destroyed, which the fixture's plain pointer
    // could not show.
    const Ref<Object> caught(mouse);
    PutCat(mouse->Position() - kForward * 0.25f);
    driver->Step(2);
    driver->Press(Key::F, 20);
    driver->Play(1.5f);
    EXPECT_FALSE(caught);
}

}
}
