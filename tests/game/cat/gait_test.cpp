/*
 * Drives a model's Animator at a range of "Vertical" values and checks that its paws, while on the
 * floor, slide backwards at the pace listed for each value. The fixture records where a paw is on
 * each frame and reduces the trail to one speed, which the first test compares for both variants.
 * The second test puts another controller on the same model and checks that it can reach its
 * massage state.
 */
#include "engine/animation/animator.h"
#include "support/test_game.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;

class GaitTest : public TestGame {
protected:
    /// The speed at which a paw moves backwards under the body while it is on the floor.
    float PawSpeed(Object& paw) {
        std::vector<Vec3> trail;
        for (int frame = 0; frame < 90; ++frame) {
            driver->Step(1);
            trail.push_back(paw.Position());
        }
        // The lowest point of the trail stands for the floor, with 2 mm to spare.
        const float planted = std::ranges::min(trail, {}, [](Vec3 point) { return point.y; }).y + 0.002f;
        std::vector<float> speeds;
        for (size_t i = 1; i < trail.size(); ++i) {
            // Both ends of the step must be low, so the frames of lifting off and landing are left
            // out.
            if (std::max(trail[i - 1].y, trail[i].y) < planted)
                speeds.push_back((trail[i - 1].z - trail[i].z) / kFrame);
        }
        std::ranges::sort(speeds);
        // The median shrugs off a few odd frames. A paw that was never down for two frames running
        // gives 0.
        return speeds.empty() ? 0 : speeds[speeds.size() / 2];
    }
};

TEST_F(GaitTest, PlantedPawsKeepPaceWithTheGround) {
    // Pairs of "Vertical" and metres a second that the cat goes through as it speeds up.
    const Vec2 paces[] = {{1.3f, 0.17f}, {1.6f, 0.3f},  {1.9f, 0.44f}, {2.2f, 0.58f},
                          {2.4f, 0.67f}, {2.8f, 0.84f}, {3.1f, 0.96f}, {3.3f, 1}};
    for (const char* variant : {"cat", "dog"}) {
        Restart({.variant = variant});
        Object& model = Spawn("template: templates/avatar/model");
        model.KeepAcrossLoads();
        for (const Vec2& pace : paces) {
            model.Get<Animator>()->SetFloat("Vertical", pace.x);
            for (const char* paw : {"hand_l", "foot_r"}) {
                EXPECT_NEAR(PawSpeed(*model.Find(paw)), pace.y, 0.08f) << variant << " " << paw << " at " << pace.x;
            }
        }
    }
}

TEST_F(GaitTest, TheMenusControllerFitsBothModels) {
    for (const char* variant : {"cat", "dog"}) {
        Restart({.variant = variant});
        Animator& animator =
            *Spawn("{template: templates/avatar/model, Animator: {controller: animators/pet_menu}}").Get<Animator>();
        animator.Check();
        animator.SetBool("menu_massage", true);
        driver->Step(60);
        EXPECT_EQ(animator.CurrentState().name, "menu_massage");
    }
}

}
}
