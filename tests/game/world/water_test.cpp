/*
 * Plays a small level forward in simulated time and checks what water does to the things in it:
 * floating, buoyancy that a zone switches, a fountain that reacts to balls and the cat, and
 * streams that run for a set time. The tests spawn objects from text, move them or send them
 * something, and play the driver on before they look at anything that physics or triggers decide.
 * The pool lies around the origin, so what must stay dry is put at x = 2 or z = 4 and beyond.
 */
#include "engine/physics/body.h"
#include "engine/physics/buoyancy.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/world/water/fountain.h"
#include "support/test_level.h"

namespace game {
namespace {

/// A pool whose surface is half a metre up, in a pool zone, on the bare level's floor.
class WaterTest : public TestLevel {
protected:
    WaterTest() {
        EnterBareLevel();
        // The slab's top is at 0.49 + 0.02 / 2 = 0.5, the height that the checks below count from.
        // The zone reaches from 0 to 0.8, so a thing is in it a little before it touches the
        // surface.
        Spawn("{name: Surface, tag: Water, BoxCollider: {center: [0, 0.49, 0], size: [3, 0.02, 3]}}");
        Spawn("{name: Zone, tag: Pool, BoxCollider: {center: [0, 0.4, 0], size: [3, 0.8, 3], trigger: true}}");
    }

    // The sphere's centre sits one radius above the origin, so an object's position is its lowest
    // point. `floating` is pasted in as further components and may be empty.
    static Object& Floater(Vec3 at, std::string_view floating) {
        return Spawn(fmt::format("{{Body: {{mass: 0.3}}, SphereCollider: {{center: [0, 0.05, 0], radius: 0.05}}, {}}}",
                                 floating),
                     {.position = at});
    }
};

TEST_F(WaterTest, AThingFloatsFromWhenItLandsInWaterOrFromTheStartIfItIsPutThere) {
    constexpr std::string_view kDuck =
        "FloatingObject: {liquidLevelAdjustment: -0.02, floatTreshold: 0.04, "
        "liquidDensity: 2}";
    Object& dropped = Floater({0, 1.2f, 0}, kDuck);
    Object& placed = Floater({0.5f, 0.501f, 0}, kDuck);
    Object& stone = Floater({-0.5f, 1.2f, 0}, "");
    driver->Play(4);
    // It settles where the push, less its steady push down, holds its weight: 0.02 + 0.04 / 9.81 under the surface.
    for (const Object* duck : {&dropped, &placed}) {
        EXPECT_NEAR(duck->Position().y, 0.5f - 0.0241f, 0.004f);
        EXPECT_LT(glm::length(duck->Get<Body>()->Velocity()), 0.02f);
    }
    // With no floating component the stone simply lies on the slab, its lowest point at the slab's
    // top.
    EXPECT_NEAR(stone.Position().y, 0.5f, 0.005f);
}

TEST_F(WaterTest, BuoyancyIsOnOnlyInThePoolAndAPunchLetsGoOfItTillTheNextStep) {
    // The pool ends at x = 1.5, so a ball at x = 2 starts outside it.
    Object& ball = Floater({2, 0.01f, 0}, "Buoyancy: {height: 0.1}, WaterObjectEnabler: {}");
    const Buoyancy& buoyancy = *ball.Get<Buoyancy>();
    driver->Play(0.5f);
    EXPECT_FALSE(buoyancy.IsEnabled());

    ball.SetPosition({0, 0.6f, 0});
    driver->Play(3);
    EXPECT_TRUE(buoyancy.IsEnabled());
    // At 0.45 the ball's centre is at 0.5, level with the surface.
    EXPECT_NEAR(ball.Position().y, 0.45f, 0.01f);

    // Looked at before any step, since the message itself switches buoyancy off and the steps
    // after it switch it on again.
    ball.Send("OnPunchApplied", Value(1));
    EXPECT_FALSE(buoyancy.IsEnabled());
    driver->Step(2);
    EXPECT_TRUE(buoyancy.IsEnabled());

    ball.SetPosition({2, 0.01f, 0});
    driver->Play(0.5f);
    EXPECT_FALSE(buoyancy.IsEnabled());
}

}
}

namespace game {
namespace {

TEST_F(WaterTest, FountainWaterCountsABallOnceAndBubblesWhileTheCatIsIn) {
    Object& fountain = Spawn(
        "{name: Fountain, Particles: {rate: 20}, voda: {bubblesParticleSystem: .}, "
        "BoxCollider: {center: [0, 0.3, 4], size: 1, trigger: true}}");
    // The fountain's box spans z from 3.5 to 4.5. The ball starts outside it and is stepped once
    // there, so that its later move is an entry.
    Object& ball = Floater({0, 0.5f, 6}, "");
    ball.SetTag("Ball");
    driver->Step();
    ball.SetPosition({0, 0.3f, 4});
    Cat().Owner().Parent()->SetPosition({0, 0, 4});
    driver->Play(0.3f);
    EXPECT_EQ(ball.Tag(), "Untagged");
    EXPECT_EQ(fountain.Get<Particles>()->rate, 300);
    Cat().Owner().Parent()->SetPosition({0, 0, -4});
    driver->Play(0.3f);
    EXPECT_EQ(fountain.Get<Particles>()->rate, 20);

    // In a match, the water is only water.
    Use<Store>().SetInt("single", 0);
    Object& other = Floater({0, 0.5f, 6}, "");
    other.SetTag("Ball");
    driver->Step();
    other.SetPosition({0.2f, 0.3f, 4});
    driver->Play(0.3f);
    EXPECT_EQ(other.Tag(), "Ball");
}

TEST_F(WaterTest, ATankStreamsForSevenSecondsEachTimeAndAPrinterOnceForTwenty) {
    Object& tank = Spawn(
        "{name: Tank, vodaNadrz: {partikly: Stream}, BoxCollider: {}, "
        "children: [{name: Stream, active: false}]}");
    Object& stream = *tank.Find("Stream");
    tank.Get<IExecutable>()->Execute();
    EXPECT_TRUE(stream.IsActive());
    EXPECT_FALSE(tank.Get<Collider>()->IsEnabled());
    driver->Play(3);
    tank.Get<IExecutable>()->Execute();
    // 7.2 seconds after the first run and 4.2 after the second, which alone would keep the stream
    // on until 10.
    driver->Play(4.2f);
    // The first end comes at its own time.
    EXPECT_FALSE(stream.IsActive());

    Object& printer =
        Spawn("{name: xxPrinter, vodaNadrz: {partikly: Paper}, children: [{name: Paper, active: false}]}");
    printer.Get<IExecutable>()->Execute();
    EXPECT_EQ(printer.Name(), "tiskarnaKonec");
    // 19.5 and then 20.5 seconds bracket the twenty.
    driver->Play(19.5f);
    EXPECT_TRUE(printer.Find("Paper")->IsActive());
    driver->Play(1);
    EXPECT_FALSE(printer.Find("Paper")->IsActive());
}

}
}
