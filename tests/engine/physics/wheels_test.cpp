#include "engine/physics/wheel_collider.h"

#include "engine/physics/body.h"
#include "engine/physics/register.h"
#include "support/test_world.h"

namespace engine {
namespace {

/// The cart's wheels reach 0.22 below it, with their springs at rest.
constexpr float kRestingHeight = 0.22f - 9.81f / (4 * 100);

/// A long floor, and a small four-wheeled cart on it: steered at the front, driven at the back.
class WheelsTest : public TestWorld {
protected:
    WheelsTest() {
        RegisterPhysics(world);
        Spawn("{name: Floor, BoxCollider: {center: [0, -0.5, 0], size: [60, 1, 60]}}");
    }

    static Object& Cart(bool kinematic = false) {
        std::string wheels;
        for (const auto& [x, z] : {std::pair(-0.3f, 0.4f), {0.3f, 0.4f}, {-0.3f, -0.4f}, {0.3f, -0.4f}}) {
            wheels += fmt::format(
                "{{name: W{}{}, position: [{}, -0.1, {}], WheelCollider: {{radius: 0.12, "
                "suspensionDistance: 0.08}}}},",
                x < 0 ? 'L' : 'R', z > 0 ? 'F' : 'B', x, z);
        }
        return Spawn(
            fmt::format("{{name: Cart, Body: {{mass: 20, kinematic: {}}}, BoxCollider: {{size: [0.6, 0.15, 1]}}, "
                        "children: [{}]}}",
                        kinematic, wheels),
            {.position = Vec3(0, 0.35f, 0)});
    }

    static std::vector<WheelCollider*> Wheels(Object& cart) { return cart.GetAllInChildren<WheelCollider>(); }

    void Drive(Object& cart, float torque, float steer, float seconds) {
        for (WheelCollider* wheel : Wheels(cart)) {
            const bool front = wheel->Owner().Name().ends_with('F');
            wheel->motorTorque = front ? 0 : torque;
            wheel->steerAngle = front ? steer : 0;
        }
        Play(seconds);
    }
};

TEST_F(WheelsTest, ACartRestsOnItsSpringsAndRollsStraightWhereItIsDriven) {
    Object& cart = Cart();
    Play(2);
    // The body floats over the floor on its wheels, which stand on it, and its weight sinks it as far as the springs
    // say: each holds a quarter of it.
    EXPECT_NEAR(cart.Position().y, kRestingHeight, 0.01f);
    for (WheelCollider* wheel : Wheels(cart)) {
        EXPECT_TRUE(wheel->IsGrounded());
        Vec3 position;
        Quat rotation;
        wheel->Pose(position, rotation);
        EXPECT_NEAR(position.y, 0.12f, 0.01f);
    }

    Drive(cart, 8, 0, 2);
    EXPECT_GT(cart.Position().z, 1);
    EXPECT_NEAR(cart.Position().x, 0, 0.05f);
    EXPECT_GT(Wheels(cart).front()->Rpm(), 0);
    EXPECT_NEAR(glm::dot(cart.Up(), kUp), 1, 0.01f);

    Drive(cart, -8, 0, 4);
    EXPECT_LT(cart.Get<Body>()->Velocity().z, 0);
}

TEST_F(WheelsTest, SteeringRightTurnsItRightAndBrakesStopIt) {
    Object& cart = Cart();
    Play(1);
    Drive(cart, 8, 25, 1.5f);
    EXPECT_GT(cart.Position().x, 0.3f);
    EXPECT_GT(cart.Forward().x, 0.3f);

    Drive(cart, 0, 0, 0);
    for (WheelCollider* wheel : Wheels(cart)) wheel->brakeTorque = 50;
    Play(2);
    EXPECT_LT(glm::length(cart.Get<Body>()->Velocity()), 0.05f);
}

TEST_F(WheelsTest, AKinematicCartsWheelsRestOnTheGroundUnderThem) {
    Object& cart = Cart(true);
    cart.SetPosition(Vec3(0, 0.3f, 0));
    Play(0.1f);
    for (WheelCollider* wheel : Wheels(cart)) {
        Vec3 position;
        Quat rotation;
        wheel->Pose(position, rotation);
        EXPECT_NEAR(position.y, 0.12f, 0.01f);
        EXPECT_FALSE(wheel->IsGrounded());
    }
    // Made dynamic, as when someone gets in, it settles on its springs.
    cart.Get<Body>()->kinematic = false;
    Play(2);
    EXPECT_TRUE(Wheels(cart).front()->IsGrounded());
    EXPECT_NEAR(cart.Position().y, kRestingHeight, 0.01f);
}

}
}
