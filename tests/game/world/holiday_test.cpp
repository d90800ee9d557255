/*
 * Plays through the holiday props: candles that light one another, things that break and pay, a
 * hidden skateboard, melting snow and a card that scorches. Most tests place a prop, check that
 * nothing happens by itself, then bring the cat or a flame to it and bracket the moment of the
 * effect between two waits. Payments vary by chance, so scores are compared with a range and
 * always as a difference from an earlier reading. The skateboard's hiding is switched by a static
 * flag that outlives a level, which the fixture therefore clears before a test begins.
 */
#include "engine/audio/audio.h"
#include "engine/input/events.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/world/holiday/candle_fire.h"
#include "game/world/spawning/spawn_item.h"
#include "support/test_level.h"

namespace game {
namespace {

class HolidayTest : public TestLevel {
protected:
    // The flag is shared by all the tests in a run, and the ride on the secret skateboard leaves
    // it set. Without this reset the outcome would depend on the order of the tests.
    HolidayTest() { Spawn_tajnySkate::vypnuto = false; }

    static bool Burning(const Object& candle) { return Ref(candle.Get<horeni>())->IsBurning(); }

    static bool Sounds(std::string_view folder) {
        return std::ranges::any_of(Use<Audio>().Voices(),
                                   [&](const auto& voice) { return voice->sound.Name().starts_with(folder); });
    }
};

TEST_F(HolidayTest, ACandleCatchesASecondAfterABurningOneTouchesItLightsTheNextAndPaysOnce) {
    EnterBareLevel();
    Object& lit = Spawn("{template: templates/holiday/candle_lit, position: [1, 0, 0]}");
    Object& second = Spawn("{template: templates/holiday/candle, position: [1.5, 0, 0]}");
    Object& third = Spawn("{template: templates/holiday/candle, position: [2, 0, 0]}");
    driver->Play(3);
    // Candles a hand apart stay as they are, and nothing pays by itself.
    EXPECT_FALSE(Burning(second));
    EXPECT_EQ(Score(), 0);

    // This leaves 0.1 m between the two candles, down from 0.5 m. The second one must still be out
    // after half a second and be alight a second later.
    lit.SetPosition({1.4f, 0, 0});
    driver->Play(0.5f);
    EXPECT_FALSE(Burning(second));
    driver->Play(1);
    ASSERT_TRUE(Burning(second));
    const int paid = Score();
    EXPECT_GE(paid, 5);
    EXPECT_LE(paid, 59);

    // The newly lit one passes the flame on, and the first pays no more for touching again.
    third.SetPosition({1.6f, 0, 0});
    // The first candle stays beside the second, about 0.11 m away, so the score would show a
    // second payment for the same pair. The third stands 0.1 m from the second and brings the one
    // payment that is expected.
    lit.SetPosition({1.5f, 0, 0.11f});
    driver->Play(1.5f);
    EXPECT_TRUE(Burning(third));
    EXPECT_LE(Score() - paid, 59);
    EXPECT_GE(Score() - paid, 5);
}

TEST_F(HolidayTest, APresentTearsOpenAndADecorationBreaksWhenTheCatRunsIntoThem) {
    EnterBareLevel();
    struct Case {
        const char* yaml;
        int least, most;
        float lingers;
        const char* sound;
    };
    const Case cases[] = {
        {"{template: templates/holiday/gifts/red}", 2, 69, 5, "sounds/things/sleigh_bells"},
        {"{template: templates/holiday/candy_cane}", 2, 49, 2, "sounds/breaks/ceramic"},
    };
    for (const auto& [yaml, least, most, lingers, sound] : cases) {
        Object& thing = Spawn(yaml, {.position = Vec3(0, 0.01f, 1)});
        driver->Play(2);
        const int before = Score();
        // The cat lands 5 cm short of the middle of the thing, close enough to touch it at once.
        Cat().Owner().Parent()->SetPosition({0, 0.01f, 0.95f});
        driver->Play(0.3f);
        EXPECT_GE(Score() - before, least) << yaml;
        EXPECT_LE(Score() - before, most) << yaml;
        EXPECT_FALSE(Ref(thing.Get<MeshRenderer>())->IsEnabled()) << yaml;
        EXPECT_TRUE(Sounds(sound)) << yaml;

        // Running through what is left pays nothing more, and it is gone in a while.
        const int paid = Score();
        // The object is destroyed further down, so it is watched through a reference that can turn
        // false. The plain one above must not be used after that.
        const Ref left = &thing;
        Cat().Owner().Parent()->SetPosition({0, 0.01f, -2});
        driver->Play(0.3f);
        Cat().Owner().Parent()->SetPosition({0, 0.01f, 0.95f});
        // Together with the two waits of 0.3 s this comes to 0.4 s less than the time it lingers,
        // and the next wait to 0.6 s more. For the present those are 4.6 and 5.6 s.
        driver->Play(lingers - 1);
        EXPECT_EQ(Score(), paid) << yaml;
        EXPECT_TRUE(left) << yaml;
        driver->Play(1);
        EXPECT_FALSE(left) << yaml;
        // The cat must be out of the way before the next thing is spawned on the same spot, or
        // that one would break before its score is read.
        Cat().Owner().Parent()->SetPosition({0, 0.01f, -5});
        driver->Play(0.3f);
    }
}

TEST_F(HolidayTest, TheCatRidesTheSecretSkateboardAwayFromItsHidingPlacesAndLeavesItWhereItGetsOff) {
    EnterLevel("Vanoce_level");
    driver->Play(1);
    Object& board = *Ref(FindObject("SecretSkateboard"));
    Cat().Owner().Parent()->SetPosition(board.Position() + Vec3(0, 0.01f, 0));
    driver->Play(0.3f);
    ASSERT_TRUE(Cat().Call("nasednoutNaSkate"));
    driver->Play(0.2f);
    ASSERT_TRUE(Cat().IsSkating());
    EXPECT_TRUE(Spawn_tajnySkate::vypnuto);

    Object& mover = *Cat().Owner().Parent();
    mover.SetPosition({4.2f, 0.01f, 2.2f});
    // A long ride, to give the hiding of the board time to interfere if the flag did not hold it
    // back.
    driver->Play(31);
    Cat().Call("sesednoutZeSkate");
    driver->Step();
    EXPECT_FALSE(Cat().IsSkating());
    EXPECT_TRUE(board.IsActive());
    EXPECT_LT(glm::distance(board.Position(), mover.Position()), 0.05f);
}

TEST_F(HolidayTest, OnABoardTheCatOutrunsItsOwnLegsAndCoastsOnWhenTheStickIsLetGo) {
    EnterBareLevel();
    // The goal of two keeps this single ride from completing the quest.
    Spawn("{QuestsMaker: {}, ActivityQuest: [{id: 1, InitMethod: RideSkate, goal: 2}]}");
    Spawn("{template: templates/holiday/secret_skateboard, position: [0, 0, -4.7]}");
    // Once the quests are counted.
    driver->Play(3);
    ASSERT_TRUE(Cat().Call("nasednoutNaSkate"));
    Object& mover = *Cat().Owner().Parent();
    // Measures in a straight line between the two ends, which equals the way travelled only while
    // the cat does not turn.
    const auto travelled = [&](float seconds) {
        const Vec3 from = mover.Position();
        driver->Play(seconds);
        return glm::distance(from, mover.Position());
    };

    driver->Push(KeyEvent{Key::W, true});
    driver->Play(2);
    EXPECT_GT(travelled(1), 1.5f);
    driver->Push(KeyEvent{Key::W, false});
    // With the key released, 0.6 m in half a second is still 1.2 m a second, so the board has kept
    // much of its speed.
    EXPECT_GT(travelled(0.5f), 0.6f);
    // Until it rolls to a stop.
    driver->Play(8);
    EXPECT_LT(travelled(1), 0.05f);
}

TEST_F(HolidayTest, ASnowLumpKnockedDownLiesAMomentThenMeltsIntoTheFloorOnEveryFifthFrameAndIsGone) {
    EnterBareLevel();
    Object& still = Spawn("{template: templates/props/snow_lump, position: [-1, 0, 0]}");
    driver->Play(2);
    // One that lies where it was put has not fallen.
    EXPECT_FALSE(still.Get<Body>()->kinematic);
    Object& lump = Spawn("{template: templates/props/snow_lump, position: [1, 0.6, 0]}");
    lump.Get<Body>()->WakeUp();
    // The body turning kinematic is the sign that the lump has landed and physics no longer moves
    // it.
    ASSERT_TRUE(driver->PlayUntil([&] { return lump.Get<Body>()->kinematic; }, 2)) << "it lands on the floor";
    const float landed = lump.Position().y;
    driver->Play(0.9f);
    EXPECT_FLOAT_EQ(lump.Position().y, landed);

    driver->Play(0.2f);
    std::vector<float> steps;
    // Any ten frames in a row hold exactly two fifth frames, so it does not matter where in the
    // cycle the count begins. The threshold of 1.5 mm lies just under the 2 mm of one sinking
    // step.
    for (int frame = 0; frame < 10; ++frame) {
        const float before = lump.Position().y;
        driver->Step();
        steps.push_back(before - lump.Position().y);
    }
    EXPECT_EQ(std::ranges::count_if(steps, [](float step) { return step > 0.0015f; }), 2);
    EXPECT_LT(lump.Position().y, landed);
    driver->Play(4.8f);
    EXPECT_FALSE(lump.IsActive());
    // Sixty steps of 2 mm make 0.12 m, and at one step in five frames they take 300 frames, or
    // five seconds. With the second of lying still, that ends just before the six seconds or so
    // that have passed here.
    EXPECT_NEAR(landed - lump.Position().y, 0.002f * 60, 0.01f);
    EXPECT_TRUE(still.IsActive());
}

TEST_F(HolidayTest, ACardBesideACandleThatCatchesIsScorchedThreeSecondsLater) {
    EnterBareLevel();
    Object& card = Spawn("{template: templates/props/christmas_card, position: [0, 0, 0]}");
    Object& lit = Spawn("{template: templates/holiday/candle_lit, position: [1, 0, 0]}");
    const MeshRenderer& paper = *Ref(card.GetInChildren<MeshRenderer>());
    // The colour is copied, while the renderer is held by reference, so later comparisons set the
    // old colour against the present one.
    const Color fresh = paper.material.color;
    driver->Play(4);
    EXPECT_EQ(paper.material.color, fresh) << "a candle a hand away does nothing";

    lit.SetPosition({0.15f, 0, 0});
    driver->Play(2.8f);
    EXPECT_EQ(paper.material.color, fresh);
    // The two waits add up to 3.2 s, which brackets the three seconds: unchanged at 2.8, scorched
    // by the end.
    driver->Play(0.4f);
    EXPECT_NE(paper.material.color, fresh);
}
}
}
