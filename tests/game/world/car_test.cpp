#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "game/world/rides/vehicle.h"
#include "support/test_level.h"

namespace game {
namespace {

/// The village's car on a bare floor, with the cat in it and the keys to drive it.
class CarTest : public TestLevel {
protected:
    CarTest() {
        EnterBareLevel();
        car = &Spawn("{template: templates/village/car, position: [0, 0, -2]}");
        driver->Step(30);
        car->Get<Vehicle>()->Board(Cat().Owner());
        driver->Step(30);
    }

    void Hold(Key key, bool down) { driver->Push(KeyEvent{key, down}); }

    /// Holds some keys for a while, and lets them go.
    void Drive(std::initializer_list<Key> keys, float seconds) {
        for (Key key : keys) Hold(key, true);
        driver->Play(seconds);
        for (Key key : keys) Hold(key, false);
        driver->Step();
    }

    float Speed() const { return glm::length(car->Get<Body>()->Velocity()); }
    bool Upright() const { return glm::dot(car->Up(), kUp) > 0.9f; }

    Object* car = nullptr;
};

TEST_F(CarTest, TheStickDrivesItForwardsTurnsItAndBacksItUpWithItsWheelsOnTheGround) {
    const Vec3 start = car->Position();
    Drive({Key::W}, 2);
    EXPECT_GT(car->Position().z - start.z, 2);
    EXPECT_NEAR(car->Position().x, start.x, 0.1f);
    EXPECT_TRUE(Upright());
    // Each wheel's model is where its wheel is, standing on the floor.
    for (const char* wheel : {"wheel_fl", "wheel_fr", "wheel_bl", "wheel_br"}) {
        EXPECT_NEAR(car->Find(wheel)->Position().y, 0.13f, 0.02f) << wheel;
    }

    Drive({Key::W, Key::D}, 1.5f);
    EXPECT_GT(car->Forward().x, 0.3f);
    EXPECT_GT(car->Position().x, start.x + 0.3f);

    Drive({Key::S}, 3);
    EXPECT_LT(glm::dot(car->Get<Body>()->Velocity(), car->Forward()), 0);
}

TEST_F(CarTest, ItStaysOnItsWheelsFlungRoundAtFullLockAndStopsWhenLetGo) {
    // Flat out, then hard round one way and then the other: it may slide, but never tip.
    for (const auto& keys :
         {std::initializer_list<Key>{Key::W}, {Key::W, Key::A}, {Key::W, Key::D}, {Key::W, Key::A}}) {
        Drive(keys, 2.5f);
        EXPECT_TRUE(Upright());
    }
    EXPECT_GT(Speed(), 1);
    // Let go, it slows by itself; Space held brakes it hard.
    driver->Play(1);
    const float coasting = Speed();
    Hold(Key::Space, true);
    driver->Play(1);
    EXPECT_LT(Speed(), std::min(coasting, 0.2f));
    Hold(Key::Space, false);
    driver->Step(3);
    // Letting go of jump lets the cat out, and the car waits where it started.
    EXPECT_FALSE(car->Get<Vehicle>()->IsOccupied());
    EXPECT_NEAR(glm::distance(car->Position(), Vec3(0, 0, -2)), 0, 0.01f);
}

}
}
