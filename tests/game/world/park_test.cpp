/*
 * Runs the fair's moving parts on a bare level: the draw of quest bundles, the shove between
 * bumper cars and the train on its looped track. Tests spawn objects from inline descriptions, let
 * the driver advance time, then read positions, velocities or enabled states back. The two bumper
 * car tests share Car(), which lines its cars up along X so that one velocity component tells the
 * result. The train test is one long timeline, in which each stretch starts from where the last
 * one left the train.
 */
#include "engine/animation/clip_player.h"
#include "engine/navigation/spline.h"
#include "engine/physics/body.h"
#include "game/quests/quests_maker.h"
#include "game/world/rides/bumper_car.h"
#include "game/world/rides/track_train.h"
#include "support/test_level.h"

namespace game {
namespace {

class ParkTest : public TestLevel {
protected:
    ParkTest() { EnterBareLevel(); }

    /// A bumper car on the arena's floor, going along +X at `speed`; without `bumps` it only collides.
    static Object& Car(float x, float speed, bool bumps = true) {
        // With no drag and movement kept to the floor plane, a car holds its speed until something
        // hits or drives it. The doubled braces are fmt escapes for single ones; the last
        // placeholder is left blank for a car without bumps.
        Object& car = Spawn(fmt::format(R"(
            layer: CircusCarCollisions
            Body: {{mass: 3, drag: 0, turnAxes: [0, 1, 0], moveAxes: [1, 0, 1]}}
            BoxCollider: {{center: [0, 0.15, 0], size: [0.6, 0.3, 0.6]}}
            CircusCarController: {{}}
            {})",
                                        bumps ? "Bump: {}" : ""),
                            {.position = Vec3(x, 0.01f, 4)});
        car.Get<Body>()->SetVelocity({speed, 0, 0});
        return car;
    }
};

TEST_F(ParkTest, TheFairKeepsOneBundleOfQuestsDrawnAtRandomAndNoneIfItHasNone) {
    std::set<std::string> drawn;
    // If the draws are even, the chance that twenty visits miss one of the three bundles is about
    // 3 × (2/3)^20, or 0.1%.
    for (int visit = 0; visit < 20; ++visit) {
        Object& park = Spawn(R"(
            ZabavniPark: {questBundles: [A, B, C]}
            children: [{name: A, QuestsMaker: {}}, {name: B, QuestsMaker: {}}, {name: C, QuestsMaker: {}}])");
        std::vector<std::string> enabled;
        for (const QuestsMaker* bundle : park.GetAllInChildren<QuestsMaker>()) {
            if (bundle->IsEnabled()) enabled.push_back(bundle->Owner().Name());
        }
        // This has to be an ASSERT: front() on an empty vector below would be undefined.
        ASSERT_EQ(enabled.size(), 1u);
        drawn.insert(enabled.front());
        park.Destroy();
    }
    EXPECT_EQ(drawn.size(), 3u);

    Spawn("{ZabavniPark: {}}");
    driver->Play(0.1f);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ParkTest, CarsThatMeetHeadOnPushApartHalfAsHardAsOneRammedFromBehind) {
    // What the pushes add, once they are over, to the speed at which the car that was hit goes away from the other.
    const auto push = [&](float theirSpeed, float ourSpeed) {
        float away[2];
        // The run without bumps gives the speed that the bare collision leaves, and the
        // subtraction takes it out. The bool doubles as the index into `away`.
        for (const bool bumps : {false, true}) {
            Object& rammer = Car(-1, theirSpeed, bumps);
            Object& rammed = Car(0, ourSpeed, bumps);
            // The boxes start 0.4 apart. Head on they close at 4 and touch after 0.1 s, from
            // behind at 2 and touch after 0.2 s, which leaves at least 0.4 s for the push to
            // finish.
            driver->Play(0.6f);
            away[bumps] = rammed.Get<Body>()->Velocity().x;
            rammer.Destroy();
            rammed.Destroy();
            driver->Step();
        }
        return away[true] - away[false];
    };
    const float headOn = push(2, -2);
    const float fromBehind = push(3, 1);
    EXPECT_GT(headOn, 0.5f);
    EXPECT_NEAR(fromBehind / headOn, 2, 0.4f);
}

TEST_F(ParkTest, ABumperCarKeepsItsLastPushUntilItsDriverGetsOut) {
    Object& car = Car(0, 0);
    car.Get<CircusCarController>()->Execute();
    driver->Press(Key::W, 30);
    const float atRelease = glm::length(car.Get<Body>()->Velocity());
    driver->Play(0.5f);
    const float later = glm::length(car.Get<Body>()->Velocity());
    EXPECT_GT(atRelease, 0.5f);
    // Drag is 0, so coasting alone would hold the speed level; a gain of over a fifth needs a push
    // that still acts.
    EXPECT_GT(later, atRelease * 1.2f);

    car.Get<CircusCarController>()->CancelExecution();
    // Stopped by hand, the car would pick up speed again if the last push were still acting.
    car.Get<Body>()->SetVelocity(Vec3(0));
    driver->Play(0.5f);
    EXPECT_LT(glm::length(car.Get<Body>()->Velocity()), 0.05f);
}

TEST_F(ParkTest, TheTrainWaitsAtItsStationGoesRoundWithItsCarsInLineAndStopsThereAgain) {
    // A round track of some 25 metres, the station a quarter of the way round.
    Write("clips/rocks.yaml", "loop: true\nobjects: {Engine: {scale: [[0, 1], [1, 1.05]]}}");
    Object& train = Spawn(R"(
        TrackTrain: {track: Track, cars: [Engine, Carriage], behind: [0, 1.2], station: 6, speed: 1.5, easing: 0.5, halt: 2}
        ClipPlayer: {clip: clips/rocks, playOnStart: false}
        children:
          - {name: Track, Spline: {closed: true, points: [[4, 0, 0], [0, 0, 4], [-4, 0, 0], [0, 0, -4]]}}
          - {name: Engine}
          - {name: Carriage})");
    auto& track = *train.Find("Track")->Get<Spline>();
    Object& engine = *train.Find("Engine");
    Object& carriage = *train.Find("Carriage");
    // Read before any time passes: the engine is put at its station as it spawns, not when it is
    // set going.
    const Vec3 station = engine.Position();
    driver->Play(3);
    EXPECT_EQ(engine.Position(), station) << "nothing moves until it is set going";

    train.Get<TrackTrain>()->Execute();
    // Shorter than the halt of 2 s, so the train must still be standing.
    driver->Play(1.5f);
    EXPECT_EQ(engine.Position(), station) << "it waits for riders first";
    EXPECT_TRUE(train.Get<ClipPlayer>()->IsPlaying());
    float furthest = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        driver->Step();
        furthest = std::max(furthest, glm::distance(engine.Position(), station));
        // The cars are 1.2 apart along the track, and the straight line between them is slightly
        // shorter: about 1.195 on a circle of radius 4. The tolerance covers that.
        EXPECT_NEAR(glm::distance(engine.Position(), carriage.Position()), 1.2f, 0.1f);
        EXPECT_GT(glm::dot(engine.Forward(), engine.Position() - carriage.Position()), 0) << "it faces the way on";
    }
    EXPECT_GT(furthest, 6) << "it goes round";
    // Round again it slows into the station, stops just there, and waits.
    driver->Play(track.Length() / 1.5f - 8);
    Vec3 before{0};
    // Ends at the first frame in which the engine does not move, or after ten seconds. The origin
    // is a fit start for `before`, as the track keeps about 4 away from it.
    for (int frame = 0; frame < 60 * 10 && engine.Position() != before; ++frame) {
        before = engine.Position();
        driver->Step();
    }
    EXPECT_NEAR(glm::distance(engine.Position(), station), 0, 1e-3f);
    // Again shorter than the halt, so the train has not set off on another round.
    driver->Play(1);
    EXPECT_EQ(engine.Position(), before);
}

}
}
