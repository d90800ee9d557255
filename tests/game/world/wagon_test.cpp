/*
 * Drives a wagon with the keys and checks that it rolls, turns, stops and ignores them once the
 * cat is off. The constructor leaves the cat already aboard, so each test begins with a wagon
 * ready to drive. Movement goes through Drive(), and results are read from the wagon's position
 * and heading before and after.
 */
#include "game/world/rides/wagon.h"
#include "engine/physics/body.h"
#include "game/world/rides/simple_ride.h"
#include "support/test_level.h"

namespace game {
namespace {

/// The cat aboard a wagon, whose wheel turns as it rolls.
class WagonTest : public TestLevel {
protected:
    WagonTest() {
        EnterBareLevel();
        wagon = &Spawn(R"(
            name: Wagon
            position: [0, 0, -3]
            Body: {mass: 30, kinematic: true}
            BoxCollider: {center: [0, 0.3, 0], size: [0.8, 0.4, 1.4]}
            Spawn: {}
            SimpleRide: {speed: 1.5, rideSensitivity: 0.05, rotationSensitivity: 1, wheels: [Wheel], wheelRadius: 0.25}
            Wagon: {boardPivot: Seat}
            children:
              - {name: Seat, position: [0, 0.55, 0]}
              - {name: Wheel, position: [0.45, 0.25, 0.4]})");
        driver->Step(10);
        wagon->Get<Wagon>()->Board(Cat().Owner());
        driver->Step(10);
    }

    // Holds the keys down together for the given time. The extra step lets the release be taken in
    // before the caller measures anything.
    void Drive(std::initializer_list<Key> keys, float seconds) {
        for (Key key : keys) driver->Push(KeyEvent{key, true});
        driver->Play(seconds);
        for (Key key : keys) driver->Push(KeyEvent{key, false});
        driver->Step();
    }

    Object* wagon = nullptr;
};

TEST_F(WagonTest, TheStickRollsItForwardsAndBackTurnsItAndItsWheelsTurnWithIt) {
    const Vec3 start = wagon->Position();
    Drive({Key::W}, 2);
    const float ahead = wagon->Position().z - start.z;
    EXPECT_GT(ahead, 1);
    EXPECT_LT(ahead, 12);
    EXPECT_NEAR(wagon->Position().x, start.x, 0.05f);
    // Shows that the wheel turned, not how far: a rotation's angle does not count whole turns.
    EXPECT_GT(glm::degrees(glm::angle(wagon->Find("Wheel")->LocalRotation())), 10);

    Drive({Key::D}, 1);
    // The wagon set out facing +Z, where this is 0; above 0.5 it has swung more than 30 degrees
    // towards +X.
    EXPECT_GT(wagon->Forward().x, 0.5f);

    const Vec3 turned = wagon->Position();
    Drive({Key::S}, 1.5f);
    // Measured along the wagon's own heading, since after the turn no world axis matches its
    // backward direction.
    EXPECT_LT(glm::dot(wagon->Position() - turned, wagon->Forward()), -0.3f);
}

TEST_F(WagonTest, LetGoItStopsAndOnceTheCatIsOffTheStickNoLongerMovesIt) {
    Drive({Key::W}, 1);
    driver->Play(1);
    const Vec3 rested = wagon->Position();
    driver->Play(0.5f);
    // Height is left out, so that only rolling on counts as movement.
    EXPECT_LT(glm::distance(wagon->Position() * Vec3(1, 0, 1), rested * Vec3(1, 0, 1)), 0.01f);

    driver->Push(KeyEvent{Key::Space, true});
    driver->Step();
    driver->Push(KeyEvent{Key::Space, false});
    driver->Step(2);
    EXPECT_FALSE(wagon->Get<Wagon>()->IsOccupied());
    // Taken after the cat is off, so that whatever getting off does to the wagon's place is not
    // mistaken for driving.
    const Vec3 home = wagon->Position();
    Drive({Key::W}, 1);
    EXPECT_LT(glm::distance(wagon->Position(), home), 0.01f);
}

}
}
