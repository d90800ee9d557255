/*
 * Walks a CharacterController over stairs, slopes, walls and clutter built from boxes, and checks
 * where it ends and whether it stayed grounded. Walk plays the part of a game's movement code: it
 * adds its own gravity and calls Move once a frame, and the controller only resolves that motion.
 * The controller reaches 0.1 from its centre, so expected positions are a surface's place plus or
 * minus that.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/register.h"
#include "support/test_world.h"

namespace engine {
namespace {

class CharacterTest : public TestWorld {
protected:
    CharacterTest() {
        RegisterPhysics(world);
        Box({0, -0.01f, 0}, {30, 0.02f, 30});
        // The child's sphere is larger than the controller and reaches into the ground from the
        // start, so the controller must disregard its own object's colliders.
        walker = &Spawn("{CharacterController: {center: [0, 0.1, 0]}, children: [{SphereCollider: {radius: 0.2}}]}");
        controller = walker->Get<CharacterController>();
    }

    static Object& Box(Vec3 center, Vec3 size, Vec3 angles = Vec3(0)) {
        Object& box = Spawn("{BoxCollider: {}}", {.position = center, .rotation = FromEuler(angles)});
        // The size goes in as scale, so these tests also cover scaled colliders.
        box.SetLocalScale(size);
        return box;
    }

    /// Walks under gravity, and returns the number of frames spent in the air.
    int Walk(Vec3 velocity, float seconds) {
        int airborne = 0;
        // Any time above zero gives at least one frame: 0.01 s is 0.6 of a frame and runs once,
        // which some tests use to take a single step.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // On the ground a steady 2 m/s presses the walker down, so that it follows stairs and
            // slopes. In the air the speed grows each frame, and it carries over to the next Walk.
            fall = controller->IsGrounded() ? 2 : fall + 0.8f;
            controller->Move((velocity - kUp * fall) / 60.0f);
            airborne += !controller->IsGrounded();
        }
        return airborne;
    }

    Object* walker;
    CharacterController* controller;
    float fall = 0;
};

TEST_F(CharacterTest, ClimbsStairsAtAnySpeedAndComesDownWithoutFalling) {
    // The treads are at 0.18 to 0.9, and the last begins at z 1.54, so a walk of 2.4 m ends on the
    // top one.
    for (int stair = 0; stair < 5; ++stair) Box({0, 0.09f + stair * 0.18f, 5.5f + stair * 0.26f}, {4, 0.18f, 10});
    for (const Vec3& velocity : {Vec3(0, 0, 0.08f), Vec3(0, 0, 1.3f), Vec3(0.4f, 0, 0.7f)}) {
        walker->SetPosition(Vec3(0));
        // Dividing by the speed gives the same 2.4 m each time, from 30 s at 0.08 m/s to under 2 s
        // at 1.3.
        EXPECT_EQ(Walk(velocity, 2.4f / velocity.z), 0);
        EXPECT_NEAR(walker->Position().y, 0.9f, 0.002f);
        EXPECT_EQ(Walk(-velocity, 2.4f / velocity.z), 0);
        EXPECT_NEAR(walker->Position().y, 0, 0.002f);
    }
}

TEST_F(CharacterTest, ClimbsOnlyWhatItsLimitsAllow) {
    const struct {
        float angle, limit;
        bool climbs;
    } slopes[] = {{20, 65, true}, {60, 65, true}, {72, 65, false}, {30, 10, false}};
    // The last case is a gentle slope under a stricter limit, which shows that the limit decides
    // and not the angle alone.
    for (const auto& [angle, limit, climbs] : slopes) {
        Object& slope = Box({0, 0, 0.6f}, {2, 0.1f, 8}, {-angle, 0, 0});
        controller->slopeLimit = limit;
        walker->SetPosition(Vec3(0));
        EXPECT_EQ(Walk(kForward, 2), 0) << angle;
        EXPECT_EQ(walker->Position().y > 0.05f, climbs) << angle;
        // The next slope goes in the same place, so this one has to leave.
        slope.SetActive(false);
    }
    // A step of 0.25 is refused, where the stairs' 0.18 was climbed.
    Box({0, 0.125f, 1}, {2, 0.25f, 1});
    walker->SetPosition(Vec3(0));
    Walk(kForward, 2);
    EXPECT_NEAR(walker->Position().y, 0, 0.002f);
}

TEST_F(CharacterTest, SlidesAlongAWallIntoACornerRestsThereAndLeavesIt) {
    Box({0, 1, 0.55f}, {10, 2, 0.1f});
    Box({1.5f, 1, 0}, {0.1f, 2, 10}, {0, 40, 0});
    Walk({0.6f, 0, 0.8f}, 4);
    const Vec3 corner = walker->Position();
    EXPECT_GT(corner.x, 1.5f);
    // The wall's face is at z 0.5, and the centre stays 0.1 from it.
    EXPECT_NEAR(corner.z, 0.4f, 0.006f);
    for (int frame = 0; frame < 30; ++frame) {
        // One frame at a time, each compared with the first resting place, so that both trembling
        // and slow creeping show.
        Walk({0.6f, 0, 0.8f}, 0.01f);
        EXPECT_LT(glm::distance(walker->Position(), corner), 1e-4f);
    }
    Walk(-kRight, 1);
    EXPECT_NEAR(walker->Position().x, corner.x - 1, 0.02f);
}

TEST_F(CharacterTest, CountsAsGroundedWhenWedgedAndReportsACeiling) {
    // The boards lean apart at the top and close in below, so the walker is caught between two
    // steep sides with no floor under it.
    Box({-0.1f, 0.5f, 0}, {0.05f, 2, 2}, {0, 0, 12});
    Box({0.1f, 0.5f, 0}, {0.05f, 2, 2}, {0, 0, -12});
    Box({0, 2, 0}, {2, 0.02f, 2});
    walker->SetPosition({0, 1.3f, 0});
    Walk(Vec3(0), 1);
    EXPECT_GT(walker->Position().y, 0.3f);
    EXPECT_TRUE(controller->IsGrounded());
    controller->Move(kUp * 5.0f);
    EXPECT_TRUE(controller->Flags().above && !controller->Flags().sides && !controller->IsGrounded());
    // The ceiling's underside is at 1.99, and the controller's top is 0.2 above its object.
    EXPECT_NEAR(walker->Position().y, 1.79f, 0.002f);
}

TEST_F(CharacterTest, IsPushedOutWhenItsCentreIsMovedIntoTheGround) {
    Box({0, 0.25f, 0}, {2, 0.5f, 2});
    walker->SetPosition({0, 0.5f, 0});
    controller->center.y = 0.4f;
    Walk(Vec3(0), 1);
    // The bottom is now 0.4 - 0.1 = 0.3 above the object, which therefore sinks to 0.2 on the
    // box's top at 0.5.
    EXPECT_NEAR(walker->Position().y, 0.2f, 0.002f);
    // This puts the centre at 0.35, inside the box, and a single frame must bring it out.
    controller->center.y = 0.15f;
    Walk(Vec3(0), 0.01f);
    EXPECT_NEAR(walker->Position().y, 0.45f, 0.002f);
}

TEST_F(CharacterTest, NeverEntersOrLeavesAClutteredRoomAtAnySpeed) {
    Random random(7);
    for (const float side : {-2.0f, 2.0f}) {
        Box({side, 1, 0}, {0.02f, 3, 5});
        Box({0, 1, side}, {5, 3, 0.02f});
    }
    Box({0, 2, 0}, {5, 0.02f, 5});
    for (int index = 0; index < 40; ++index) {
        // The boxes keep 0.6 from the middle line in z, and none reaches more than about 0.37 from
        // its centre, so the walker starts in the clear.
        const Vec3 place(random.Float(-2, 2), random.Float(0, 1), random.Float(0.6f, 2) * (index % 2 ? 1 : -1));
        Box(place, glm::abs(random.Direction()) * 0.7f + 0.02f, random.Direction() * 90.0f);
    }
    for (int leg = 0; leg < 1500; ++leg) {
        // Odd legs move up to 0.5 a frame, many times the walls' thickness of 0.02.
        const Vec3 motion = random.Direction() * random.Float(0, leg % 2 ? 0.5f : 0.04f);
        for (int frame = 0; frame < 20; ++frame) controller->Move(motion);
        const Vec3 center = walker->Position() + controller->center;
        // The inner parentheses keep the commas in the braces from splitting the macro's argument.
        ASSERT_TRUE((Bounds{{-2, 0, -2}, {2, 2, 2}}).Contains(center)) << leg;
        // The sphere is slightly smaller than the controller, so touching a wall is allowed and
        // being inside one is not.
        ASSERT_THAT(Use<Physics>().OverlapSphere(center, 0.088f, {.ignore = walker}), testing::IsEmpty()) << leg;
    }
}

}
}
