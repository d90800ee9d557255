/*
 * Flies and rows the cat about by key presses and checks where the ride ends up. A ride is spawned
 * from a YAML description and boarded, then keys are held for a time, and its position, heading or
 * aim is compared with what it was before. Both rides start at z -3 with their nose along positive
 * z, so progress shows as growing z and a right turn as a growing x of the forward direction.
 */
#include "engine/physics/body.h"
#include "game/world/rides/boat_controller.h"
#include "game/world/rides/flight_controller.h"
#include "game/world/rides/leaf.h"
#include "game/world/rides/plane.h"
#include "support/test_level.h"

namespace game {
namespace {

/// The cat aboard a ride of the forest, steered by the keys, which work the on-screen stick.
class ForestRideTest : public TestLevel {
protected:
    // The caller names the component to board through, Vehicle for the boat and Leaf for the leaf,
    // and it must be on the spawned object itself. The steps before and after boarding let the
    // ride start up and the cat settle in before a test takes its measurements.
    template <class Ride>
    Object& Board(std::string_view description) {
        EnterBareLevel();
        Object& ride = Spawn(description);
        driver->Step(10);
        ride.Get<Ride>()->Board(Cat().Owner());
        driver->Step(10);
        return ride;
    }

    void Hold(std::initializer_list<Key> keys, float seconds) {
        for (Key key : keys) driver->Push(KeyEvent{key, true});
        driver->Play(seconds);
        for (Key key : keys) driver->Push(KeyEvent{key, false});
        // The releases are only queued until a frame runs, so this step keeps the keys from
        // reaching into what the test does next.
        driver->Step();
    }
};

constexpr std::string_view kBoat = R"(
    name: Boat
    position: [0, 0.3, -3]
    Body: {mass: 18, kinematic: true, useGravity: false}
    BoxCollider: {center: [0, 0.15, 0], size: [0.6, 0.3, 1.3]}
    Spawn: {}
    BoatController: {speed: 0.3, rideSensitivity: 0.1, rotationSensitivity: 1.1}
    Vehicle: {boardPivot: Seat}
    children: [{name: Seat, position: [0, 0.2, 0]}])";

TEST_F(ForestRideTest, ABoatRowsAheadAndTurnsButNeverBacks) {
    Object& boat = Board<Vehicle>(kBoat);
    const Vec3 start = boat.Position();
    Hold({Key::W}, 1.5f);
    EXPECT_GT(boat.Position().z - start.z, 1);
    EXPECT_NEAR(boat.Position().x, start.x, 0.05f);

    Hold({Key::D}, 1);
    EXPECT_GT(boat.Forward().x, 0.5f) << "the stick's side turns it to that side";

    // Measured from where the turn ended, so that only movement made while the back key is held
    // counts.
    const Vec3 turned = boat.Position();
    Hold({Key::S}, 1.5f);
    EXPECT_LT(glm::distance(boat.Position(), turned), 0.05f);
}

constexpr std::string_view kLeaf = R"(
    name: Leaf
    position: [0, 1, -3]
    Body: {mass: 1, kinematic: true, useGravity: false, drag: 1.2, angularDrag: 4}
    BoxCollider: {center: [0, 0.05, 0], size: [0.8, 0.1, 1.3]}
    Leaf: {boardPivot: Seat, collidingPart: Bumper}
    Spawn: {}
    Plane: {thrust: 5, forceMult: 1, turnTorque: [10, 6, 9], yMax: 4, flightCameraPath: templates/camera/flight_camera}
    children:
      - {name: Seat, position: [0, 0.1, 0]}
      - {name: Bumper, SphereCollider: {center: [0, 0.15, 0], radius: 0.45}})";

TEST_F(ForestRideTest, ALeafFliesWhereItIsAimedAndNoHigherThanItsCeiling) {
    Object& leaf = Board<Leaf>(kLeaf);
    const Plane& plane = *leaf.Get<Plane>();
    EXPECT_TRUE(leaf.Find("Bumper")->IsActive()) << "what it bumps with is there while it is ridden";
    driver->Play(1.5f);
    // From z -3 this asks for at least 2 m of flight with no key held.
    EXPECT_GT(leaf.Position().z, -1) << "it flies on along its nose";
    EXPECT_NEAR(plane.Roll(), -leaf.Right().y, 0.05f) << "on target it levels its wings";

    // Well off the aim it banks right into the turn, and turns after it.
    driver->Push(KeyEvent{Key::D, true});
    driver->Play(0.4f);
    // The roll input stands at its full value here, where the levelling before it followed the
    // tilt of the wings.
    EXPECT_EQ(plane.Roll(), 1);
    driver->Play(1);
    driver->Push(KeyEvent{Key::D, false});
    EXPECT_GT(leaf.Forward().x, 0.3f);

    Hold({Key::W}, 4);
    EXPECT_LT(leaf.Position().y, 4.2f) << "aimed up, it still cannot climb away";
}

TEST_F(ForestRideTest, ALeafWithAClearanceRisesOverAHedgeInItsWayAndWillNotBeSteeredIntoTheGround) {
    std::string low(kLeaf);
    // Exactly the seven characters of the old ceiling are replaced, which leaves the rest of the
    // description intact. The higher ceiling leaves ample room above the hedge, whose top is at 2
    // m.
    low.replace(low.find("yMax: 4"), 7, "yMax: 8, clearance: 1.5");
    Object& leaf = Board<Leaf>(low);
    Spawn("{name: Hedge, position: [0, 0, 5], BoxCollider: {center: [0, 1, 0], size: [10, 2, 0.6]}}");
    // Aimed level at the hedge, and then down at the ground.
    float lowest = leaf.Position().y;
    // Six seconds at sixty frames each: the first three go level at the hedge, the last three with
    // the nose held down. The lowest height is taken only after the first second, so the start
    // does not count.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        if (frame == 3 * 60) driver->Push(KeyEvent{Key::S, true});
        driver->Step();
        if (frame > 60) lowest = std::min(lowest, leaf.Position().y);
    }
    driver->Push(KeyEvent{Key::S, false});
    EXPECT_GT(leaf.Position().z, 7) << "over the hedge, not stuck against it";
    EXPECT_GT(lowest, 0.8f) << "held down, it keeps off the ground";
}

TEST_F(ForestRideTest, HoldingVFreezesTheAimAndLettingGoPutsItBack) {
    Object& leaf = Board<Leaf>(kLeaf);
    driver->Play(0.5f);
    const MouseFlightController& flight = *leaf.Get<Plane>()->controller;
    // The aim is kept as a direction from the leaf, because the leaf flies on and the aimed point
    // moves with it. A dot product above 0.99 allows a drift of about 8 degrees.
    const Vec3 frozen = Normalized(flight.MouseAimPos() - leaf.Position());

    driver->Push(KeyEvent{Key::V, true});
    Hold({Key::D}, 0.5f);
    EXPECT_GT(glm::dot(Normalized(flight.MouseAimPos() - leaf.Position()), frozen), 0.99f);
    driver->Push(KeyEvent{Key::V, false});
    driver->Step(2);
    EXPECT_GT(glm::dot(Normalized(flight.MouseAimPos() - leaf.Position()), frozen), 0.99f);
}

TEST_F(ForestRideTest, ALeafLeftOnTheGroundIsNoObstacleAndGoesHome) {
    Object& leaf = Board<Leaf>(kLeaf);
    driver->Play(1);
    driver->Push(KeyEvent{Key::Space, true});
    driver->Step();
    // Space is held for one frame only, a single press to get off.
    driver->Push(KeyEvent{Key::Space, false});
    driver->Step(2);
    EXPECT_FALSE(leaf.Get<Leaf>()->IsOccupied());
    EXPECT_FALSE(leaf.Find("Bumper")->IsActive());
    // This is the position given in the description, so the leaf has returned there within three
    // frames of the press.
    EXPECT_LT(glm::distance(leaf.Position(), Vec3(0, 1, -3)), 0.01f);
    EXPECT_TRUE(leaf.Get<Body>()->kinematic);
}

}
}
