#include "engine/physics/body.h"
#include "support/test_level.h"

namespace game {
namespace {

/// The painter's loft's things on a bare floor.
class LoftTest : public TestLevel {
protected:
    LoftTest() { EnterBareLevel(); }
};

TEST_F(LoftTest, APaintTinSpillsOnceItLiesOnItsSideAndNotWhileItStands) {
    Object& tin = Spawn("{template: templates/props/loft/paint_tin-coral, position: [1, 0, 2]}");
    Object* puddle = tin.Find("puddle");
    ASSERT_NE(puddle, nullptr);
    driver->Play(2);
    EXPECT_FALSE(puddle->IsActive());

    // Nudged, it rocks and stands again, still full.
    tin.Get<Body>()->SetVelocity({0.4f, 0, 0});
    driver->Play(1.5f);
    EXPECT_FALSE(puddle->IsActive());

    // Knocked over, it rolls to a stop, and its paint lies flat on the floor by its mouth.
    tin.SetRotation(FromEuler({0, 0, -90}));
    tin.SetPosition(tin.Position() + kUp * 0.08f);
    driver->Play(3);
    ASSERT_TRUE(puddle->IsActive());
    EXPECT_NEAR(puddle->Position().y, 0, 0.01f);
    EXPECT_GT(puddle->Up().y, 0.99f);
    Vec3 apart = puddle->Position() - tin.Position();
    apart.y = 0;
    EXPECT_GT(glm::dot(apart, tin.Up()), 0) << "the paint runs out of the mouth, not the bottom";
}

}
}
