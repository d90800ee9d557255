#include "engine/physics/body.h"
#include "engine/scene/type.h"
#include "engine/scene/types.h"
#include "game/world/rides/vehicle.h"
#include "support/test_level.h"

namespace game {
namespace {

/// A driver that only says whether it has the controls.
class Steering : public Component, public IExecutable {
public:
    static void Describe(Type<Steering>&) {}
    void Execute() override { driving = true; }
    void CancelExecution() override { driving = false; }
    bool driving = false;
};

class VehicleTest : public TestLevel {
protected:
    VehicleTest() {
        Use<Types>().Add<Steering>("Steering");
        EnterBareLevel();
    }

    /// A cart half a metre high by the cat, with its own camera and a seat on top.
    Object& Cart(std::string_view exit = "[1.2, 0, 0]") {
        return Spawn(fmt::format(R"(
            name: Cart
            position: [0, 0, -4]
            Body: {{kinematic: true}}
            BoxCollider: {{center: [0, 0.25, 0], size: [0.8, 0.5, 1.2]}}
            Spawn: {{}}
            Steering: {{}}
            Vehicle: {{boardPivot: Seat, _camera: View, exitDirection: {}}}
            children:
              - {{name: Seat, position: [0, 0.5, 0]}}
              - {{name: View, active: false, position: [0, 1.5, -2.5]}})",
                                 exit));
    }

    /// Where a cat is, but for the hop with which it gets off.
    static Vec3 Flat(Vec3 position) { return position * Vec3(1, 0, 1); }
    static Object& Mover() { return *Cat().Owner().Parent(); }
    static Vehicle& Ride(Object& cart) { return *cart.Get<Vehicle>(); }
    static bool Driving(Object& cart) { return cart.Get<Steering>()->driving; }

    void ReleaseJump() {
        driver->Push(KeyEvent{Key::Space, true});
        driver->Step();
        driver->Push(KeyEvent{Key::Space, false});
        driver->Step(2);
    }
};

TEST_F(VehicleTest, BoardingSeatsTheCatAndLettingGoOfJumpLetsItOffBesideTheSeatAndPutsTheCartBack) {
    Object& cart = Cart();
    Object* const avatar = Mover().Parent();
    Ride(cart).Board(Cat().Owner());
    driver->Play(1);
    EXPECT_TRUE(Ride(cart).IsOccupied());
    EXPECT_TRUE(Driving(cart));
    EXPECT_EQ(Mover().Parent(), cart.Find("Seat"));
    EXPECT_NEAR(glm::distance(Mover().Position(), Vec3(0, 0.5f, -4)), 0, 1e-4f);
    EXPECT_TRUE(cart.Find("View")->IsActive());
    EXPECT_FALSE(cart.Get<Body>()->kinematic);

    // Driven off and turned, with the cat on it.
    cart.SetPosition({3, 0, 2});
    cart.SetRotation(FromEuler({0, 90, 0}));
    ReleaseJump();
    EXPECT_FALSE(Ride(cart).IsOccupied());
    EXPECT_FALSE(Driving(cart));
    EXPECT_EQ(Mover().Parent(), avatar);
    EXPECT_EQ(Mover().LocalScale(), Vec3(1));
    const Vec3 euler = ToEuler(Mover().Rotation());
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    EXPECT_NEAR(euler.z, 0, 1e-3f);
    // Off beside where the seat was, clear of the cart.
    EXPECT_GT(glm::distance(Flat(Mover().Position()), Vec3(3, 0, 2)), 0.5f);
    EXPECT_LT(glm::distance(Flat(Mover().Position()), Vec3(3, 0, 2)), 2.5f);
    EXPECT_FALSE(cart.Find("View")->IsActive());
    EXPECT_TRUE(cart.Get<Body>()->kinematic);
    EXPECT_EQ(cart.Position(), Vec3(0, 0, -4));
}

TEST_F(VehicleTest, AnOccupiedVehicleTakesNobodyElseAndAnExitUnderTheGroundOrOffTheLevelGoesBackToWhereTheCatGotOn) {
    // By default the way off is a metre down: under the floor.
    Object& cart = Cart("[0, -1, 0]");
    Mover().SetPosition({0.5f, 0.01f, -5});
    driver->Step();
    const Vec3 gotOn = Mover().Position();
    Ride(cart).Board(Cat().Owner());
    Ride(cart).Board(Cat().Owner());
    driver->Step();
    EXPECT_EQ(Mover().Parent(), cart.Find("Seat"));
    ReleaseJump();
    EXPECT_NEAR(glm::distance(Flat(Mover().Position()), Flat(gotOn)), 0, 0.01f);

    // Driven off the edge of the floor, which ends twenty metres out, or out over a pond.
    Spawn("{name: Pond, tag: Water, position: [10, 0.2, 10], BoxCollider: {size: [6, 0.02, 6]}}");
    for (const Vec3& away : {Vec3(30, 0, 0), Vec3(10, 0.3f, 10)}) {
        Ride(cart).Board(Cat().Owner());
        cart.SetPosition(away);
        ReleaseJump();
        EXPECT_NEAR(glm::distance(Flat(Mover().Position()), Flat(gotOn)), 0, 0.01f) << away.x;
    }
}

TEST_F(VehicleTest, SomethingThatIsNoCatCannotBoardAndIsToldOnce) {
    Object& cart = Cart();
    Object& crate = Spawn("{name: Crate, children: [{name: Lid}]}");
    Ride(cart).Board(*crate.Find("Lid"));
    Ride(cart).Board(*crate.Find("Lid"));
    EXPECT_FALSE(Ride(cart).IsOccupied());
    EXPECT_FALSE(Driving(cart));
    EXPECT_EQ(Errors().size(), 1u);
}

}
}
