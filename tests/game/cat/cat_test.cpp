/*
 * Plays the cat as a person would, through keys, fingers and a gamepad, and measures where it
 * goes, which animation runs and where the camera stands. Most tests use a yard whose obstacles
 * lie in lanes along x; the cat is set down in a lane and runs towards growing z. The driver
 * advances the game at 60 frames a second, either for a given time or until a condition holds. The
 * parent of the cat's object is what moves through the world, so positions are read from there.
 * The last tests repeat play for every weight and under random input.
 */
#include "engine/animation/animator.h"
#include "engine/camera/camera_controller.h"
#include "engine/core/random.h"
#include "engine/navigation/spline.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/cat/kockaskript.h"
#include "game/cat/stamina.h"
#include "support/test_game.h"

namespace game {
namespace {

using State = CatMovement::CatMovementStates;

/// The lanes of the yard.
constexpr float kStairs = 2, kSlope = 4, kTable = 6, kBall = 8, kPond = 10, kWall = 14, kTrampoline = 18, kPiano = 22;

class CatTest : public TestGame {
protected:
    CatTest() { Enter("yard"); }

    void Enter(const std::string& level) {
        // A level is registered on first use only, so tests can enter the yard again after a
        // restart or a change of weight.
        if (Use<Scenes>().BuildIndex(level) < 0) Use<Scenes>().AddToBuild(level, "scenes/" + level);
        EnterLevel(level);
        driver->Step(5);
        // Looked up anew on each entry, because the cat and rig of the level before do not live
        // on.
        cat = FindComponent<kockaskript>();
        movement = cat->Get<CatMovement>();
        // Movement and rides act on this parent, while the cat's own object sits below it.
        mover = cat->Owner().Parent();
        rig = FindByTag("CameraRig");
    }

    void StartAt(float x, float z = 0) {
        mover->SetPosition({x, 0, z});
        // Lets the controller and the camera take in the new place before the test acts.
        driver->Step(2);
    }

    void Hold(Key key, bool down = true) { driver->Push(KeyEvent{key, down}); }
    // Turns seconds into frames, so 2 seconds are 120 frames, and releases the key at the end,
    // unlike Hold.
    void Press(Key key, float seconds) { driver->Press(key, static_cast<int>(seconds * 60)); }
    bool RunTo(float z) {
        Hold(Key::W);
        // Gives up after ten seconds. The key is released in either case, so a failed run does not
        // go on into the next step of the test.
        const bool arrived = driver->PlayUntil([&] { return At().z >= z; }, 10);
        Hold(Key::W, false);
        return arrived;
    }

    /// The greatest height reached in some seconds.
    float Peak(float seconds) {
        float peak = -kInfinity;
        // The comma keeps the maximum up to date and then yields false, so the condition is never
        // met and the full time is played.
        driver->PlayUntil([&] { return peak = std::max(peak, At().y), false; }, seconds);
        return peak;
    }

    Vec3 At() const { return mover->Position(); }
    int Score() const { return *cat->FindField<int>("skore"); }
    std::string_view Playing() const { return cat->Get<Animator>()->CurrentState().name; }
    float Breath() const { return cat->Get<Stamina>()->Value(); }

    Ref<kockaskript> cat;
    Ref<CatMovement> movement;
    Ref<Object> mover;
    Ref<Object> rig;
};

TEST_F(CatTest, WalksRunsSprintsTiresAndRecovers) {
    Hold(Key::W);
    driver->Play(0.4f);
    // A held key gives a walk first and a run after a while. Running alone costs no breath, which
    // is still full when the sprint begins.
    EXPECT_EQ(movement->CatState(), State::Walk);
    driver->Play(2);
    EXPECT_EQ(movement->CatState(), State::Run);
    EXPECT_EQ(Breath(), 1);
    const auto speed = [&] {
        // The distance covered in exactly one second is the speed in units a second.
        const float from = At().z;
        driver->Play(1);
        return At().z - from;
    };
    driver->Play(3);
    EXPECT_NEAR(speed(), 1, 0.01f);
    ASSERT_TRUE(driver->PlayUntil([&] { return Breath() <= 0.05f; }, 12));
    // Tiredness shows a moment after the breath runs low, hence the extra second before the speed
    // is compared with the earlier 1.
    driver->Play(1);
    EXPECT_LT(speed(), 0.85f);

    Hold(Key::W, false);
    // Leaves time to slow down, so that the next half second measures rest alone. Breath returns
    // at 0.02 a second, which makes 0.01 in that time.
    driver->Play(1.2f);
    const Vec3 rest = At();
    const float tired = Breath();
    driver->Play(0.5f);
    EXPECT_LT(glm::distance(At(), rest), 0.002f);
    EXPECT_NEAR(Breath() - tired, 0.01f, 0.001f);
}

TEST_F(CatTest, GoesWhereTheCameraLooksByKeysGamepadOrFingers) {
    driver->Push(TouchEvent{1, TouchPhase::Down, {600, 500}});
    driver->Step();
    // A drag of 360 pixels turns the view a quarter, from z to x. Left of that view is growing z,
    // so A must now lead there.
    driver->Push(TouchEvent{1, TouchPhase::Move, {960, 500}});
    driver->Step();
    driver->Push(TouchEvent{1, TouchPhase::Up, {960, 500}});
    driver->Step();
    EXPECT_NEAR(rig->Forward().x, 1, 0.03f);
    Press(Key::A, 2);
    EXPECT_GT(At().z, 0.7f);
    EXPECT_NEAR(mover->Forward().z, 1, 0.01f);

    // A positive value on this axis means the stick is pulled back, so the cat comes towards the
    // camera, to smaller x.
    driver->Push(PadEvent{PadControl::LeftY, 1});
    driver->Play(2);
    driver->Push(PadEvent{PadControl::LeftY, 0});
    EXPECT_LT(At().x, -0.7f);
}

TEST_F(CatTest, JoystickLookJumpAndPunchWorkAtOnce) {
    const Vec2 stick(140, 130), look(640, 500);
    // Fingers 1 to 3 steer, look and charge a jump together, and a fourth punches while they are
    // down. None may take over or cancel another.
    for (const auto& [finger, point] : {std::pair(1, stick), {2, look}, {3, PressPoint("JumpButton")}}) {
        driver->Push(TouchEvent{finger, TouchPhase::Down, point});
    }
    driver->Step();
    driver->Push(TouchEvent{1, TouchPhase::Move, stick + Vec2(0, 120)});
    driver->Push(TouchEvent{2, TouchPhase::Move, look + Vec2(40, 0)});
    driver->Play(0.4f);
    driver->Push(TouchEvent{4, TouchPhase::Down, PressPoint("PunchButton")});
    driver->Play(0.1f);
    EXPECT_GT(At().z, 0.05f);
    EXPECT_GT(rig->Forward().x, 0.1f);
    // The jump button has been held for about half a second and shows the charge as its fill.
    EXPECT_NEAR(FindObject("JumpButton")->Child(0).GetInChildren<Image>()->fillAmount, 0.6f, 0.05f);
    EXPECT_TRUE(movement->IsInPunch);
}

TEST_F(CatTest, TheChargeSetsTheHeightOfAJump) {
    // Pairs the time Space is held with the peak expected. A mere touch gives 0.75 and a full
    // charge 1.9. Within the second that is watched the cat must also be back on the ground, ready
    // for the next round.
    for (const auto& [held, height] : {std::pair(0.02f, 0.75f), {0.42f, 1.25f}, {0.85f, 1.9f}}) {
        Hold(Key::Space);
        driver->Play(held);
        Hold(Key::Space, false);
        EXPECT_NEAR(Peak(1), height, 0.07f) << held;
        EXPECT_NEAR(At().y, 0, 0.002f);
        EXPECT_FALSE(cat->IsJumping());
    }
}

TEST_F(CatTest, ClimbsStairsAndSlopesAndStepsOffALedgeGently) {
    StartAt(kSlope);
    ASSERT_TRUE(RunTo(2.5f));
    EXPECT_NEAR(At().y, 1.22f, 0.05f);
    StartAt(kStairs);
    ASSERT_TRUE(RunTo(3));
    EXPECT_NEAR(At().y, 0.54f, 0.002f);

    Hold(Key::D);
    ASSERT_TRUE(driver->PlayUntil([&] { return cat->IsFreeFall(); }, 3));
    // Walking off an edge has to begin the fall slowly. A downward speed built up while standing
    // would show here as a sudden drop.
    EXPECT_GT(cat->VerticalSpeed(), -4);
}

TEST_F(CatTest, JumpsOnATableAndPouncesTheVaseOffIt) {
    StartAt(kTable, -1);
    Hold(Key::W);
    ASSERT_TRUE(driver->PlayUntil([&] { return At().z > 0.25f; }, 5));
    // W stays down while the jump is charged, so the leap carries the cat forwards onto the table.
    // RunTo keeps the key going and lets it go at 1.42, before the far edge.
    Press(Key::Space, 0.6f);
    ASSERT_TRUE(RunTo(1.42f));
    driver->Play(1);
    ASSERT_NEAR(At().y, 0.75f, 0.002f);
    const Object& vase = *FindObject("Vase");
    ASSERT_GT(vase.Position().y, 0.7f);

    Press(Key::F, 0.9f);
    driver->Step(10);
    EXPECT_EQ(Playing(), "Punch");
    // A pounce costs a tenth of the full breath.
    EXPECT_NEAR(Breath(), 0.9f, 0.01f);
    driver->Play(1.2f);
    EXPECT_LT(vase.Position().y, 0.3f);
    // The vase must be off the table, whose top is at 0.75, and thrown well ahead, not just tipped
    // over the edge.
    EXPECT_GT(vase.Position().z, 5);
}

TEST_F(CatTest, NudgesWhatItWalksIntoAndSendsFlyingWhatItPunches) {
    const Object& ball = *FindObject("Ball");
    StartAt(kBall);
    ASSERT_TRUE(RunTo(2));
    EXPECT_GT(ball.Position().z, 2.05f);
    // Walking pushes the ball along but leaves it on the floor; only the punch below may lift it.
    EXPECT_LT(ball.Position().y, 0.1f);

    Hold(Key::W);
    // Keeps running until the ball is within reach, since the nudges have moved it on.
    ASSERT_TRUE(driver->PlayUntil([&] { return ball.Position().z - At().z < 0.3f; }, 10));
    driver->Press(Key::F);
    EXPECT_TRUE(driver->PlayUntil([&] { return ball.Position().y > 0.6f; }, 1));
}

TEST_F(CatTest, SwimsDivesAndLeavesTheWater) {
    StartAt(kPond);
    ASSERT_TRUE(RunTo(1.2f));
    EXPECT_TRUE(movement->IsSwimming());
    EXPECT_EQ(Playing(), "Swim");

    Press(Key::Space, 0.8f);
    // A charge this long would carry the cat to well over 1.2 on land, so from the water it must
    // stay lower.
    EXPECT_LT(Peak(0.3f), 1.2f);
    // Coming down, it first sinks below the height at which it floats, then rises again to about
    // 0.11 and swims on.
    EXPECT_TRUE(driver->PlayUntil([&] { return At().y < 0.06f; }, 1));
    driver->Play(3);
    EXPECT_NEAR(At().y, 0.11f, 0.003f);
    EXPECT_EQ(Playing(), "Swim");

    ASSERT_TRUE(RunTo(4.2f));
    EXPECT_FALSE(movement->IsInWater());
    EXPECT_NEAR(At().y, 0, 0.002f);
    EXPECT_EQ(Playing(), "Grounded");
}

TEST_F(CatTest, BouncesOnATrampolineUntilItLandsBesideIt) {
    StartAt(kTrampoline);
    ASSERT_TRUE(RunTo(0.6f));
    driver->Play(2);
    // More than the 1.9 or so of a fully charged jump, and without a key being pressed.
    EXPECT_GT(Peak(1.5f), 2.3f);
    ASSERT_TRUE(RunTo(4));
    // Landing on plain ground must end the bouncing, so nothing may lift the cat in the next
    // second.
    EXPECT_LT(Peak(1), 0.01f);
}

TEST_F(CatTest, RidesARoundaboutOnceItTurnsAndJumpsOffWhereItGotOn) {
    constexpr Vec3 kRoundabout{26, 0, 3};
    Spawn("{template: templates/garden/carousel}", {.position = kRoundabout});
    Object* const root = mover->Parent();
    // Boarding hangs the mover under the seat, so a parent other than the first one means that the
    // cat is riding.
    const auto seated = [&] { return mover->Parent() != root; };

    // Standing still, it takes nobody, even a cat dropped on its seat.
    StartAt(kRoundabout.x, kRoundabout.z + 0.45f);
    driver->Play(1);
    EXPECT_FALSE(seated());

    // A shove at the push bar sets it going, and the seat comes round to the cat.
    StartAt(kRoundabout.x);
    ASSERT_TRUE(RunTo(2.3f));
    const int before = Score();
    ASSERT_TRUE(driver->PlayUntil(seated, 6));
    // Each ride pays a little.
    EXPECT_GE(Score() - before, 2);
    EXPECT_LE(Score() - before, 14);
    const Vec3 boarded = mover->Parent()->Position();
    driver->Play(1);
    // No key is held, so the way covered is the ride's own.
    EXPECT_GT(glm::distance(At(), boarded), 0.3f);
    EXPECT_GT(mover->Up().y, 0.99f);
    // The ride is seen from close behind the cat, in place of the rig that follows it.
    EXPECT_FALSE(rig->IsActive());
    EXPECT_EQ(Camera::Main()->Owner().Parent(), mover);

    // A jump sets it down where it got on, upright, and the seat passes it by for a while.
    Press(Key::Space, 0.1f);
    EXPECT_EQ(mover->Parent(), root);
    EXPECT_LT(glm::distance(Vec2(At().x, At().z), Vec2(kRoundabout.x, 2.3f)), 0.5f);
    EXPECT_EQ(mover->LocalScale(), Vec3(1));
    EXPECT_TRUE(rig->IsActive());
    driver->Play(1.5f);
    EXPECT_FALSE(seated());

    // The seat that was made for the ride went with it, so rides do not leave a pile of them behind.
    ASSERT_TRUE(driver->PlayUntil(seated, 6));
    Press(Key::Space, 0.1f);
    EXPECT_TRUE(FindObjects("tempParent").empty());
}

TEST_F(CatTest, SitsDownASlideToItsFootAndIsPaidFromTheSecondRide) {
    constexpr Vec3 kSlide{26, 0, -4};
    Spawn("{template: templates/props/garden/slide}", {.position = kSlide});
    Object& top = Spawn("{name: Zluta_skluzavka, template: templates/garden/slides/yellow}",
                        {.position = kSlide + Vec3(0, 1.36f, -0.35f)});
    // An endless distance is cut off at the end of the spline, which gives the foot without
    // knowing its length.
    const Vec3 foot = top.Get<Spline>()->PointAt(kInfinity);
    const auto ride = [&] {
        mover->SetPosition(top.Position() + kUp * 0.05f);
        // Waits for the ride to begin and then for it to end. If it never begins, the second wait
        // is skipped and the result is false.
        return driver->PlayUntil([&] { return cat->IsSliding(); }, 1) &&
               driver->PlayUntil([&] { return !cat->IsSliding(); }, 5);
    };

    const int before = Score();
    ASSERT_TRUE(ride());
    EXPECT_LT(glm::distance(At(), foot), 0.05f);
    EXPECT_GT(mover->Up().y, 0.99f);
    // The first ride pays nothing. The second must bring from 50 to 149 points.
    EXPECT_EQ(Score(), before);
    EXPECT_TRUE(rig->IsActive());

    ASSERT_TRUE(ride());
    EXPECT_GE(Score(), before + 50);
    EXPECT_LE(Score(), before + 149);
}

TEST_F(CatTest, LeftAloneItIdlesAndWandersWhileTheCameraWaits) {
    StartAt(-10);
    ASSERT_TRUE(driver->PlayUntil([&] { return Playing().starts_with("Idle_"); }, 3));
    // The wait is long because wandering sets in at no fixed moment after the idle poses.
    ASSERT_TRUE(driver->PlayUntil([&] { return movement->IsWandering(); }, 90));
    const Vec3 from = At(), watchingFrom = rig->Position();
    driver->Play(1);
    EXPECT_GT(glm::distance(At(), from), 0.05f);
    // While the cat strolls off the rig stays where it was; a key then ends the stroll and puts
    // the anchor back on the cat exactly.
    EXPECT_LT(glm::distance(rig->Position(), watchingFrom), 0.01f);

    Press(Key::W, 1);
    EXPECT_FALSE(movement->IsWandering());
    EXPECT_EQ(Playing(), "Grounded");
    EXPECT_EQ(FindObject("CameraAnchor")->Position(), At());
}

TEST_F(CatTest, CutScenesHoldItStillFacingTheCameraAndGiveItBack) {
    const std::tuple<const char*, const char*, bool> scenes[] = {{"EatFreshFish", "A_eat", true},
                                                                 {"OpenWater", "OpenWater", true},
                                                                 {"ScratchChair", "Scratch", true},
                                                                 {"ScratchTowel", "Scratch", false}};
    // Stays down through all four scenes. The cat must ignore it while a scene holds it, and walks
    // on by itself once released.
    Hold(Key::W);
    for (const auto& [quest, state, faces] : scenes) {
        const Vec3 from = At();
        ASSERT_TRUE(cat->Owner().Send(quest));
        // A jump is tried in the middle of the scene and must not move it either.
        Press(Key::Space, 0.2f);
        driver->Play(4.5f);
        EXPECT_EQ(At(), from) << quest;
        EXPECT_EQ(Playing(), state);
        // The view normally looks along growing z, so a forward of about -1 means it has swung
        // round to the cat's face. The towel is scratched without this.
        EXPECT_EQ(rig->Forward().z < -0.9f, faces) << quest;
        driver->Play(2.5f);
        EXPECT_GT(rig->Forward().z, 0.9f) << quest;
        EXPECT_GT(At().z, from.z + 0.2f) << quest;
        EXPECT_TRUE(IsShown("JumpButton"));
    }
}

TEST_F(CatTest, PausesOnlyOnceItHasSettledAndHangsInTheAirMeanwhile) {
    // Comes too soon after the level has begun, so no pause may follow; after 2.5 seconds the same
    // key works.
    driver->Press(Key::Escape);
    EXPECT_FALSE(cat->IsPaused());
    driver->Play(2.5f);
    // Pausing straight after take-off catches the cat in the air, where it must hang for two
    // seconds in spite of W.
    driver->Press(Key::Space);
    driver->Press(Key::Escape);
    driver->Step();
    ASSERT_TRUE(IsShown("ResumeButton"));
    const Vec3 held = At();
    Press(Key::W, 2);
    EXPECT_EQ(At(), held);
    driver->Press(Key::Escape);
    // The interrupted jump goes on from where it stopped and still reaches its height.
    EXPECT_GT(Peak(0.5f), 0.7f);
    EXPECT_FALSE(cat->IsPaused());

    driver->Tap("PauseButton");
    EXPECT_TRUE(cat->IsPaused());
    driver->Play(0.5f);
    driver->Tap("ResumeButton");
    EXPECT_FALSE(cat->IsPaused());
    // Stands for the system sending the app to the background, which must pause the game as the
    // button does.
    Use<World>().NotifyPause(true);
    EXPECT_TRUE(cat->IsPaused());
}

TEST_F(CatTest, TheCameraIsSteadyUnderATableAndClimbsOverTheCatAtAWall) {
    StartAt(kTable + 0.35f);
    Hold(Key::W);
    // Compares the camera's offset from the cat with that of the frame before, all the way under
    // the table and out again. The table above must not make it jump by as much as 0.01.
    for (Vec3 last = rig->Position() - At(); At().z < 4; last = rig->Position() - At()) {
        driver->Step();
        ASSERT_LT(glm::distance(rig->Position() - At(), last), 0.01f) << At().z;
    }
    Hold(Key::W, false);

    StartAt(kWall, 3.5f);
    Hold(Key::S);
    // Taking the cat's layer out of the camera's view is the way to hide it when the camera comes
    // too close. Here that must not happen.
    const auto hidden = [&] { return !Camera::Main()->layers.Has(mover->GetLayer()); };
    EXPECT_FALSE(driver->PlayUntil(hidden, 4));
    Hold(Key::S, false);
    EXPECT_NEAR(At().z, 2.15f, 0.01f);
    // The cat has backed up to the wall, so there is no room behind it. The camera stays on this
    // side of the wall and rises instead.
    EXPECT_GT(rig->Position().z, 2.1f);
    EXPECT_GT(rig->Position().y, 0.6f);
    Hold(Key::W);
    // Five seconds of walking away, in which the camera has to glide back to its usual 1.2 behind
    // the cat without a leap of 0.05 in one frame.
    for (int frame = 0; frame < 300; ++frame) {
        const Vec3 last = rig->Position();
        driver->Step();
        ASSERT_LT(glm::distance(rig->Position(), last), 0.05f) << frame;
    }
    EXPECT_NEAR(At().z - rig->Position().z, 1.2f, 0.02f);
}

TEST_F(CatTest, WithItsBackToAPianoTheCameraSwingsAsideToKeepTheCatInView) {
    StartAt(kPiano);
    driver->Play(1);
    const Vec3 away = Camera::Main()->Owner().Position() - At();
    // Only the level distance counts, since a camera high above the cat would seem far enough in
    // three dimensions.
    EXPECT_GT(glm::length(Vec2(away.x, away.z)), 0.6f) << "squeezed over the cat";
    EXPECT_GT(away.z, -0.35f) << "inside the piano";
    EXPECT_TRUE(Camera::Main()->layers.Has(mover->GetLayer()));
}

TEST_F(CatTest, TheCameraKeepsItsDistanceWhenTheCatBumpsItsHead) {
    StartAt(kTable + 0.35f);
    Hold(Key::W);
    ASSERT_TRUE(driver->PlayUntil(
        [&] { return Use<Physics>().Raycast(At() + kUp * 0.25f, kUp, 1, {.ignore = mover}).has_value(); }, 6));
    driver->Step(10);
    Hold(Key::W, false);
    driver->Press(Key::Space, 20);
    EXPECT_FALSE(driver->PlayUntil([&] { return glm::distance(rig->Position(), At()) < 0.5f; }, 1));
}

TEST_F(CatTest, EveryWeightOfCatAndDogPlays) {
    for (const char* variant : {"cat", "dog"}) {
        Restart({.variant = variant});
        for (int weight = 0; weight < 5; ++weight) {
            // Stored before entering, because the level picks the body when it is built.
            Use<Store>().SetInt("typKocky", weight);
            Enter("yard");
            EXPECT_TRUE(RunTo(0.5f)) << variant << weight;
            driver->Press(Key::F);
            driver->Press(Key::Space);
            EXPECT_GT(Peak(0.5f), 0.6f) << variant << weight;
        }
    }
}

TEST_F(CatTest, TenMinutesOfRandomInputLeaveItAndItsCameraInsideTheHouse) {
    // Changes from the yard to the house before the filter is made, since the filter has to ignore
    // the new cat.
    Enter("dum1");
    const Bounds house{{0, -0.3f, 0}, {11.4f, 3, 9.6f}};
    const std::array keys{Key::W, Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::F, Key::LeftShift};
    const Filter walls{.ignore = mover, .accept = [](const Collider& other) {
                           const Vec3 size = other.WorldBounds().Size();
                           // Keeps what has no body of its own and is more than 1 both wide and
                           // high, such as walls and large furniture. Small things and things that
                           // move may touch the camera.
                           return !other.AttachedBody() && std::max(size.x, size.z) > 1 && size.y > 1;
                       }};
    // The fixed seed gives the same sequence each time, so a failure can be repeated and the frame
    // in its message found again.
    Random random(3);
    Bounds visited;
    constexpr int kFrames = 10 * 60 * 60;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (random.Chance(0.06f)) {
            const Key key = random.Pick(keys);
            // W is a third of the choices and goes down far more often than it is let go, so the
            // cat keeps travelling and does not just fidget on the spot.
            Hold(key, random.Chance(key == Key::W ? 0.85f : 0.35f));
        }
        if (random.Chance(0.02f)) {
            const PadControl axis = random.Chance(0.7f) ? PadControl::RightX : PadControl::RightY;
            // The stick is centred in 60 of 100 changes, so the camera also has quiet spells to
            // settle in.
            driver->Push(PadEvent{axis, random.Chance(0.6f) ? 0 : random.Float(-1, 1)});
        }
        driver->Step();
        visited.Add(At());
        ASSERT_TRUE(IsFinite(At()) && house.Contains(At())) << frame;
        ASSERT_TRUE(house.Contains(rig->Position())) << frame;
        ASSERT_THAT(Use<Physics>().OverlapSphere(rig->Position(), 0.06f, walls), testing::IsEmpty()) << frame;
    }
    // Staying inside would be easy for a cat that is stuck. It must have covered more than 5
    // across and 1.5 in height for the run to count.
    EXPECT_GT(visited.Size().x, 5);
    EXPECT_GT(visited.Size().y, 1.5f);
}

}
}
