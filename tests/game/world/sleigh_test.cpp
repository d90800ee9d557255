/*
 * Rides a sleigh down a tilted slab and checks its speed limit, its steering and its return to the
 * start. The constructor notes the resting place as `top`, which the tests measure against; Ride()
 * boards the cat and lets time run, and the sleigh stays occupied afterwards until Space is let
 * go.
 */
#include "game/world/rides/sleigh.h"
#include "engine/physics/body.h"
#include "support/test_level.h"

namespace game {
namespace {

/// A snowy slope falling 15 degrees to the north, and a sleigh at its top.
class SleighTest : public TestLevel {
protected:
    SleighTest() {
        EnterBareLevel();
        Spawn("{position: [0, 0, 0], rotation: [15, 0, 0], BoxCollider: {size: [30, 0.2, 60], friction: 0.05}}");
        // At z = -15 the slab's upper face is 15 × tan 15° + 0.1 / cos 15°, about 4.12, high, so
        // this sets the sleigh down almost exactly on it.
        sleigh = &Spawn(R"(
            position: [0, 4.1, -15]
            rotation: [15, 0, 0]
            Body: {kinematic: true, mass: 8, turnAxes: [1, 1, 0]}
            BoxCollider: {center: [0, 0.1, 0], size: [0.5, 0.2, 0.9], friction: 0.05}
            Spawn: {}
            Sleigh: {boardPivot: Seat, maxSpeed: 6}
            children: [{name: Seat, position: [0, 0.2, 0]}])");
        driver->Step();
        top = sleigh->Position();
    }

    void Ride(float seconds) {
        sleigh->Get<Sleigh>()->Board(Cat().Owner());
        driver->Play(seconds);
    }
    float Speed() const { return glm::length(sleigh->Get<Body>()->Velocity()); }

    Object* sleigh;
    Vec3 top;
};

TEST_F(SleighTest, ItSlidesDownhillWithTheCatNoFasterThanItsLimitAndIsBackAtTheTopOnceTheCatGetsOff) {
    driver->Play(1);
    EXPECT_EQ(sleigh->Position(), top) << "it waits for a rider";

    Ride(3);
    EXPECT_LT(sleigh->Position().y, top.y - 2);
    EXPECT_GT(sleigh->Position().z, top.z + 6);
    EXPECT_GT(Speed(), 3);
    EXPECT_LE(Speed(), 6.05f);
    EXPECT_EQ(Cat().Owner().Parent()->Parent(), sleigh->Find("Seat"));

    driver->Push(KeyEvent{Key::Space, true});
    driver->Step();
    driver->Push(KeyEvent{Key::Space, false});
    driver->Step(2);
    // An exact match holds because the body is kinematic again and does not start sliding from the
    // top.
    EXPECT_EQ(sleigh->Position(), top);
    EXPECT_TRUE(sleigh->Get<Body>()->kinematic);
}

TEST_F(SleighTest, LeaningOnTheStickSteersItALittleToThatSide) {
    // Pressed before boarding and not released, so the sleigh is steered for the whole ride.
    driver->Push(KeyEvent{Key::D, true});
    Ride(2.5f);
    const float rightwards = sleigh->Position().x;
    EXPECT_GT(rightwards, 0.5f);
    // A little: it still runs mostly down the slope.
    EXPECT_GT(sleigh->Position().z - top.z, 2 * rightwards);
}

}
}
