#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/world/creatures/dolphin.h"
#include "support/test_level.h"

namespace game {
namespace {

/// The temple village's things on a bare floor by a strip of sea.
class VillageTest : public TestLevel {
protected:
    VillageTest() {
        EnterBareLevel();
        Spawn("{name: Sea, tag: Water, position: [0, -0.3, 10], BoxCollider: {size: [40, 0.02, 20]}}");
    }

    static Object& Mover() { return *Cat().Owner().Parent(); }
};

TEST_F(VillageTest, APrayerWheelSpinsAndChimesWhenTheCatBrushesPastButNotAsTheLevelStarts) {
    // The cat starts beside the wheel, which must not spin for that.
    Object& wheel = Spawn("{template: templates/village/prayer_wheel, position: [0.2, 0, -5]}");
    ClipPlayer& spin = *wheel.Get<ClipPlayer>();
    driver->Play(1.5f);
    EXPECT_FALSE(spin.IsPlaying());

    Mover().SetPosition({3, 0.01f, -5});
    driver->Play(0.5f);
    Mover().SetPosition({0.2f, 0.01f, -5});
    driver->Play(0.5f);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_TRUE(wheel.Get<AudioSource>()->IsPlaying());
    // A wheel that spins is not started again, and stops by itself.
    driver->Play(3);
    EXPECT_FALSE(spin.IsPlaying());
}

TEST_F(VillageTest, AnAwningThatHasThrownTheCatGoesSlackForAWhile) {
    Object& awning = Spawn("{template: templates/village/awning, position: [0, 0, 3]}");
    Collider& bounce = *awning.Find("Bounce")->Get<Collider>();
    driver->Play(1.5f);
    Mover().SetPosition(bounce.Owner().Position() - kUp * 0.05f);
    driver->Play(0.3f);
    Mover().SetPosition({0, 0.01f, -5});
    driver->Play(0.3f);
    EXPECT_FALSE(bounce.IsEnabled());
    driver->Play(3);
    EXPECT_TRUE(bounce.IsEnabled());
}

TEST_F(VillageTest, TheDolphinWaitsInTheNetThenSwimsOutUnderTheSurfaceAndLeapsClearOfIt) {
    Object& dolphin = Spawn("{template: templates/creatures/dolphin, position: [0, -0.35, 1]}");
    Dolphin& play = *dolphin.Get<Dolphin>();
    driver->Play(3);
    EXPECT_NEAR(glm::distance(dolphin.Position(), Vec3(0, -0.35f, 1)), 0, 1e-4f);

    play.Execute();
    float highest = -10;
    float lowest = 10;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        driver->Step();
        highest = std::max(highest, dolphin.Position().y);
        if (!play.IsLeaping()) lowest = std::min(lowest, dolphin.Position().y);
    }
    // Out at sea, along its lane: under the water as it swims, well above it at the top of a leap.
    EXPECT_GT(dolphin.Position().z, 4);
    EXPECT_LT(lowest, -0.5f);
    EXPECT_GT(highest, 0.6f);
}

}
}
