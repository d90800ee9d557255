/*
 * Drops crates into a pool and checks where they come to rest. A Buoyancy that is enabled lets its
 * body sink through the solid box tagged Water and holds it up by its lift; without it, the same
 * box is a floor. Resting heights follow from the surface at y 0.5 and the crate's height of 0.1.
 */
#include "engine/physics/buoyancy.h"

#include "engine/physics/body.h"
#include "engine/physics/register.h"
#include "support/test_world.h"

namespace engine {
namespace {

/// A floor, and water half a metre deep over it: a thin solid box at the surface.
class BuoyancyTest : public TestWorld {
protected:
    BuoyancyTest() {
        RegisterPhysics(world);
        Spawn("{name: Floor, BoxCollider: {center: [0, -0.05, 0], size: [10, 0.1, 10]}}");
        Spawn("{name: Pool, tag: Water, BoxCollider: {center: [0, 0.49, 0], size: [4, 0.02, 4]}}");
    }

    static Object& Crate(float x, bool floats) {
        return Spawn(fmt::format("{{Body: {{mass: 0.5}}, BoxCollider: {{center: [0, 0.05, 0], size: 0.1}}, "
                                 "Buoyancy: {{enabled: {}, height: 0.1, lift: 2}}}}",
                                 floats),
                     {.position = Vec3(x, 0.9f, 0)});
    }
};

TEST_F(BuoyancyTest, AFloatingBodySettlesHalfUnderAndSinksWhenLetGo) {
    Object& floater = Crate(0, true);
    Object& stone = Crate(1, false);
    Play(5);
    // A lift of 2 balances the weight with half the height under: 0.5 - 0.1 / 2 = 0.45.
    EXPECT_NEAR(floater.Position().y, 0.45f, 0.01f);
    EXPECT_LT(glm::length(floater.Get<Body>()->Velocity()), 0.02f);
    EXPECT_NEAR(floater.Get<Buoyancy>()->Submerged(), 0.5f, 0.1f);
    // Without it, the water is as solid as it looks.
    EXPECT_NEAR(stone.Position().y, 0.5f, 0.01f);

    // The crate is already partly through the surface, and from there it goes to the floor instead
    // of being pushed back on top.
    floater.Get<Buoyancy>()->SetEnabled(false);
    Play(3);
    EXPECT_NEAR(floater.Position().y, 0, 0.01f);
}

TEST_F(BuoyancyTest, ALighterLiftFloatsItDeeperAndOneOutOfTheWaterIsLeftAlone) {
    Object& heavy = Crate(0, true);
    // Now 1 / 1.25 = 0.8 of the height must be under, and 0.5 - 0.08 = 0.42.
    heavy.Get<Buoyancy>()->lift = 1.25f;
    // The pool ends at x 2, so this crate lands on the bare floor.
    Object& dry = Crate(3, true);
    Play(5);
    EXPECT_NEAR(heavy.Position().y, 0.42f, 0.01f);
    EXPECT_NEAR(dry.Position().y, 0, 0.01f);
    EXPECT_EQ(dry.Get<Buoyancy>()->Water(), nullptr);
}

}
}
