/*
 * Checks how people in a level react to the cat's coming and to food being taken. The constructor
 * writes small clips and a `person` template, to which each test adds the component it is about.
 * The cat is then moved in and out of the person's trigger, and the outcome is read from the clip
 * playing, the person's position or the sounds being heard. Many waits lie just before or after a
 * delay, so their lengths matter.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/navigation/mind.h"
#include "game/world/characters/animation_on_off.h"
#include "game/world/characters/food_taken_away.h"
#include "support/test_level.h"

namespace game {
namespace {

class CharactersTest : public TestLevel {
protected:
    CharactersTest() {
        // "Sitidle" and "SitIdle" are both needed: the sitter below plays the first, the diner the
        // second. Where file names ignore case they share one file, which does no harm because all
        // the clips have the same content.
        for (const char* clip : {"Work_computer", "Sitidle", "SitIdle", "Lookaround", "Cheer", "Duck"}) {
            Write(fmt::format("clips/people/{}.yaml", clip),
                  "loop: true\nobjects: {Body: {scale: [[0, 1], [1, 1.05]]}}");
        }
        Write("person.yaml", R"(BoxCollider: {size: 1, trigger: true}
AudioSource: {}
ClipPlayer:
  clip: clips/people/Work_computer
  clips: {Sitidle: clips/people/Sitidle, SitIdle: clips/people/SitIdle, Lookaround: clips/people/Lookaround,
    Cheer: clips/people/Cheer, Duck: clips/people/Duck}
children: [{name: Body}])");
        EnterBareLevel();
    }

    /// Someone at a desk, with the trigger of `components` round them.
    static Object& Person(std::string_view components) {
        return Spawn(fmt::format("{{template: person, {}}}", components));
    }

    void PutCat(Vec3 position, float seconds = 0.2f) {
        Cat().Owner().Parent()->SetPosition(position);
        driver->Play(seconds);
    }
    void Enter(float seconds = 0.2f) { PutCat({0, 0.01f, 0}, seconds); }
    void Leave(float seconds = 0.2f) { PutCat({0, 0.01f, -5}, seconds); }

    static bool Speaks() {
        // Looks at what is sounding now, so an expected silence also needs the earlier squeak to
        // have ended.
        return std::ranges::any_of(Use<Audio>().Voices(), [](const auto& voice) {
            return voice->sound.Name().starts_with("sounds/things/squeak");
        });
    }
};

TEST_F(CharactersTest, SomeoneAtWorkFreezesUntilTheCatComesAndForGoodOnceStopped) {
    Object& person = Person("animationON_Off: {anim: .}");
    const ClipPlayer& clips = *person.Get<ClipPlayer>();
    driver->Play(0.5f);
    EXPECT_TRUE(clips.IsPlaying());
    // The clip still runs at 0.5 seconds and must have stopped by 1.2, with no cat having come.
    driver->Play(0.7f);
    EXPECT_FALSE(clips.IsPlaying());

    Enter();
    EXPECT_TRUE(clips.IsPlayingClip("Work_computer"));
    Leave();
    EXPECT_FALSE(clips.IsPlaying());

    // Once set, even the cat's coming must not start the clip again.
    person.Get<animationON_Off>()->stop = true;
    Enter();
    EXPECT_FALSE(clips.IsPlaying());
}

TEST_F(CharactersTest, AShopperWalksTheirPathOnlyWhileTheCatIsNearAndStandsWhereTheyGotTo) {
    // The aisle starts at z = -1 and is 2 long, so the path runs from -1 to 1, past the origin
    // where the cat is put.
    Object& shop = Spawn(R"({children: [{name: Aisle, position: [0, 0, -1], Spline: {points: [[0, 0, 0], [0, 0, 2]]}},
        {name: Shopper, template: person, SplineFollower: {spline: Aisle, speed: 0.5, end: pingPong},
        animationON_Off: {anim: ., Spline: .}}]})");
    Object& shopper = *shop.Find("Shopper");
    driver->Play(1.2f);
    const Vec3 settled = shopper.Position();
    driver->Play(0.5f);
    EXPECT_EQ(shopper.Position(), settled);

    Enter(0.5f);
    const Vec3 walked = shopper.Position();
    // At speed 0.5, half a second covers up to 0.25, so 0.15 leaves room for a late start. The
    // same bound after the cat has left allows a few last steps but not a walk that goes on.
    EXPECT_GT(glm::distance(walked, settled), 0.15f);
    Leave(0.5f);
    EXPECT_LT(glm::distance(shopper.Position(), walked), 0.15f);
    const Vec3 left = shopper.Position();
    driver->Play(1);
    EXPECT_EQ(shopper.Position(), left);
}

TEST_F(CharactersTest, SomeoneSitsUpAndSpeaksWhenTheCatComesButNotAgainWithinThreeSeconds) {
    Object& person = Person("ChangeAnimation: {Animace: ., klip: [sounds/things/squeak/1]}");
    driver->Play(1.5f);
    Enter();
    EXPECT_TRUE(person.Get<ClipPlayer>()->IsPlayingClip("Sitidle"));
    EXPECT_TRUE(Speaks());

    // The second entry comes 1.2 seconds after the first and must be silent; the third comes at
    // 3.4 and speaks. That is only 2.2 after the second, so a refused entry does not restart the
    // three seconds.
    Leave(1);
    Enter();
    EXPECT_FALSE(Speaks());
    Leave(2);
    Enter();
    EXPECT_TRUE(Speaks());
}

TEST_F(CharactersTest, ADinerNoticesOnceASecondAfterItsFoodIsTakenOrPushedAside) {
    struct Case {
        const char* what;
        /// Where the food is moved, or nothing for taking it away.
        std::optional<float> push;
        bool notices;
    };
    // A push of 0.05 is too little to be noticed and 0.2 is enough; no distance means that the
    // food is destroyed.
    const Case cases[] = {{"nudged", 0.05f, false}, {"pushed", 0.2f, true}, {"taken", std::nullopt, true}};
    for (const Case& one : cases) {
        Object& table = Spawn(
            R"({children: [{name: Diner, template: person, OnFoodTakenAwayMediator: {npcAnimationComponent: .}}, {name: Cake, position: [2, 0.8, 0],
            BoxCollider: {size: 0.2, trigger: true}, OnFoodTakenAway: {mediator: Diner}}]})");
        Object& diner = *Ref(table.Find("Diner"));
        const Ref food = table.Find("Cake");
        // Stops the clip from the template, so that a clip seen later comes from the reaction.
        diner.Get<ClipPlayer>()->Stop();
        driver->Step();
        const Vec3 seat = diner.Position();
        auto& mediator = *diner.Get<OnFoodTakenAwayMediator>();
        // The flag is looked up by its name, so `done` must stay a bool field of that name.
        const auto reacted = [&] { return *mediator.FindField<bool>("done"); };

        // The punch comes first and the food moves after it. Nothing may show at 0.9 seconds; at
        // 1.1 the verdict must be in, even when the food no longer exists.
        food->Get<OnFoodTakenAway>()->OnPunchApplied(1);
        one.push ? food->Move({*one.push, 0, 0}) : food->Destroy();
        driver->Play(0.9f);
        EXPECT_FALSE(reacted()) << one.what;
        driver->Play(0.2f);
        EXPECT_EQ(reacted(), one.notices) << one.what;
        if (one.notices) {
            const ClipPlayer& clips = *diner.Get<ClipPlayer>();
            // Either clip is a fair reaction, but only "Lookaround" moves the diner, by 0.3 along
            // z.
            const bool lookedRound = clips.IsPlayingClip("Lookaround");
            EXPECT_TRUE(lookedRound || clips.IsPlayingClip("SitIdle")) << one.what;
            EXPECT_NEAR(diner.Position().z - seat.z, lookedRound ? 0.3f : 0, 1e-4f) << one.what;
        }
        // Cleared away so that the next case does not meet this one's food or diner.
        table.Destroy();
        driver->Step();
    }
}

TEST_F(CharactersTest, NeighboursWithTheSameLoopAreNotInStep) {
    Write("animators/people/work.yaml", "states: {Work: {clip: clips/people/Work_computer}}");
    std::vector<float> phases;
    for (int person = 0; person < 3; ++person) {
        Object& one =
            Spawn("{Animator: {controller: animators/people/work}, AnimatorRandomStart: {}, children: [{name: Body}]}");
        driver->Step();
        // Each is read one step after its own spawn, so without a random start all three phases
        // would be equal and the difference 0.
        phases.push_back(one.Get<Animator>()->CurrentState().normalizedTime);
    }
    const auto [earliest, latest] = std::ranges::minmax(phases);
    EXPECT_GT(latest - earliest, 0.05f);
}
TEST_F(CharactersTest, OneOfACrowdIsSeenToCheerOrDuckWhenTheCatComesAndToKeepItUpWhereItHasNoClip) {
    Object& fan = Person(
        "Mind: {states: [{name: Idle}, {name: Cheer}, {name: Duck}, {name: Calm}]}, SwichStateAi: {fsm: .}, "
        "StateClips: {mind: ., clips: .}");
    const ClipPlayer& clips = *fan.Get<ClipPlayer>();
    driver->Play(0.5f);
    EXPECT_TRUE(clips.IsPlayingClip("Work_computer"));

    Enter(0.5f);
    // Either state may be picked, so the test takes the one it finds and expects the clip of the
    // same name.
    const std::string state = fan.Get<Mind>()->Current();
    ASSERT_TRUE(state == "Cheer" || state == "Duck") << state;
    EXPECT_TRUE(clips.IsPlayingClip(state));

    // The template has no clip called "Calm", so the one from the state before has to play on.
    fan.Get<Mind>()->ChangeState("Calm");
    driver->Play(0.5f);
    EXPECT_TRUE(clips.IsPlayingClip(state));
}

}
}
